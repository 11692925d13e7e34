#pragma once
// The saved form of one item stack or currency balance: catalog id, level, amount and perks.
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "core/PerkInfo.h"

struct ItemInfo {
    std::vector<PerkInfo> perks;
    std::string id;
    int level = 1;
    int count = 0;

    void Fields(FieldVisitor& v) {
        v.List("perks", perks);
        v.String("id", id);
        v.Int("level", level, 1, SaveLimits::kMaxLevel);
        // Balances may be below zero (a price paid past the check); what the store can hold is
        // what the file holds.
        v.Int("count", count, -SaveLimits::kMaxCount, SaveLimits::kMaxCount);
    }
    bool operator==(const ItemInfo&) const = default;
};
