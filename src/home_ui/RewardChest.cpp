/*
 * Hands the chest's drop list to the reward window; without a window nothing opens.
 */
#include "home_ui/RewardChest.h"

#include "home_ui/WindowsReward.h"

void RewardChest::ActionReward() {
    if (WindowsReward* window = WindowsReward::instance)
        window->OpenWindow(dropedList, nullptr, false, WindowsReward::TypeReward::Home);
}
