#include "battle/DropReward.h"

#include "battle/GameController.h"

void DropReward::ActionReward() {
    if (GameController* gc = GameController::instance)
        gc->reward.insert(gc->reward.end(), dropedList.begin(), dropedList.end());
}
