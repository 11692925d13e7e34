#pragma once
// The saved form of one perk rolled onto an item: just the perk's catalog id.
#include <string>

#include "core/FieldVisitor.h"

struct PerkInfo {
    std::string id;

    void Fields(FieldVisitor& v) { v.String("id", id); }
    bool operator==(const PerkInfo&) const = default;
};
