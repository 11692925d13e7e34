#pragma once
// A drop table whose roll is shown in the reward window, which grants it to the player.
#include "items/Reward.h"

class RewardChest : public Talvenor::Reward {
    NW_COMPONENT(RewardChest)
public:
    void ActionReward() override;
};
