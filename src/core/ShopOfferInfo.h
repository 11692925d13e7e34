#pragma once
// One offer of a run's map shop as the run keeps it: which of the layout's offers it is, what an
// item offer gives (drawn when the shop appears, so Continue shows the same goods), whether it was
// bought, and whether the bought goods have reached the player.
#include <vector>

#include "core/FieldVisitor.h"
#include "core/ItemInfo.h"

struct ShopOfferInfo {
    int offer = 0;
    std::vector<ItemInfo> items;
    bool isBought = false;
    // Paid for but not yet taken (the program closed while the goods were on screen): the map
    // offers them again when it starts.
    bool isDelivered = false;

    void Fields(FieldVisitor& v) {
        v.Int("offer", offer, 0, SaveLimits::kMaxId);
        v.List("items", items);
        v.Bool("isBought", isBought);
        v.Bool("isDelivered", isDelivered);
    }
    bool operator==(const ShopOfferInfo&) const = default;
};
