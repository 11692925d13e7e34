/*
 * Appends what this roll dropped to the battle controller's loot; without a controller nothing is
 * added.
 */
#include "battle/DropReward.h"

#include "battle/BattleLinks.h"
#include "battle/GameController.h"

void DropReward::ActionReward() {
    if (GameController* gc = BattleLinks::Of(engine()).controller.Get())
        gc->reward.insert(gc->reward.end(), dropedList.begin(), dropedList.end());
}
