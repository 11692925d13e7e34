#pragma once
// The saved state of one shop offer, first copied from the offer's own configured record.
#include <string>

#include "core/FieldVisitor.h"

struct OfferStorInfo {
    std::string id;
    std::string dateFirstOpen;
    int countOpen = 0;

    void Fields(FieldVisitor& v) {
        v.String("id", id);
        v.String("dateFirstOpen", dateFirstOpen);
        v.Int("countOpen", countOpen, 0, SaveLimits::kMaxCount);
    }
    bool operator==(const OfferStorInfo&) const = default;
};
