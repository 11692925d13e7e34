#pragma once
// The saved state of one timed chest: how often it was opened in the current period and when
// that period began (date text).
#include <string>

#include "core/FieldVisitor.h"

struct ChestInfo {
    int id = 0;
    int countOpen = 0;
    std::string dateFirstOpen;

    void Fields(FieldVisitor& v) {
        v.Int("id", id, 0, SaveLimits::kMaxId);
        v.Int("countOpen", countOpen, 0, SaveLimits::kMaxCount);
        v.String("dateFirstOpen", dateFirstOpen);
    }
    bool operator==(const ChestInfo&) const = default;
};
