#pragma once
// The drop table of an enemy ship: what a roll drops joins the loot of the current battle.
#include "items/Reward.h"

class DropReward : public Talvenor::Reward {
    NW_COMPONENT(DropReward)
public:
    void ActionReward() override;
};
