#pragma once
// The saved shop: one record per offer and whether the first-purchase bonus has been granted.
#include <vector>

#include "core/FieldVisitor.h"
#include "core/OfferStorInfo.h"

struct StoreSave {
    std::vector<OfferStorInfo> offerStorInfos;
    bool isFirstPay = false;

    void Fields(FieldVisitor& v) {
        v.List("offerStorInfos", offerStorInfos);
        v.Bool("isFirstPay", isFirstPay);
    }
    bool operator==(const StoreSave&) const = default;
};
