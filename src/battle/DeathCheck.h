#pragma once
// What happens when an enemy ship is destroyed in battle: the kill is counted (for the run and
// for missions) and the ship's drop table is rolled into the battle's loot, scaled by its level.
#include "battle/DropReward.h"
#include "platform/GameObject.h"

class DeathCheck : public Component {
    NW_COMPONENT(DeathCheck)
public:
    bool isKillCount = true;
    Handle<DropReward> reward;

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
    // Authoring: takes the ship's own drop table.
    void Select();
};
