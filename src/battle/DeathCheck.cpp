#include "battle/DeathCheck.h"

#include "battle/BattleLinks.h"
#include "battle/GameController.h"
#include "battle/SpaceAI.h"

void DeathCheck::OnDestroy() {
    // Only a ship destroyed in the fight counts: when the scene itself is torn down, every ship
    // still flying is destroyed too, and that is neither a kill nor a drop.
    if (!gameObject()->IsDestroyQueued()) return;
    GameController* gc = BattleLinks::Of(engine()).controller.Get();
    if (!gc) return;
    if (isKillCount) {
        gc->addMissionProgress(1, GameController::BattleProgress::Kill);
        gc->countEnemyDestroy += 1;
    }
    if (DropReward* drop = reward.Get()) {
        const SpaceAI* ai = gameObject()->GetComponent<SpaceAI>();
        drop->dropCoof = static_cast<float>(ai ? ai->shipLevel : 0) * 0.15f + 1;
        drop->GetReward();
    }
}

void DeathCheck::Select() {
    reward = gameObject()->GetComponent<DropReward>();
}
