#pragma once
// The saved state of one current mission: its id, progress and whether it is done and paid.
#include <string>

#include "core/FieldVisitor.h"

struct MissionInfo {
    std::string id;
    int progress = 0;
    bool isGetReward = false;
    bool isComplite = false;

    void Fields(FieldVisitor& v) {
        v.String("id", id);
        v.Int("progress", progress, 0, SaveLimits::kMaxCount);
        v.Bool("isGetReward", isGetReward);
        v.Bool("isComplite", isComplite);
    }
    bool operator==(const MissionInfo&) const = default;
};
