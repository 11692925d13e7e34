#pragma once
// One box group of a drop table: candidate box definitions and the group's chance.
#include <vector>

#include "items/Box.h"
#include "items/CurrencyDrop.h"
#include "items/ItemRef.h"

class ItemDatabase;

namespace Talvenor {

struct BoxDrop {
    std::vector<Handle<Box>> boxes;
    float chance = 0;
    bool garantedDrop = false;

    bool IsDrop(Random& random) const { return PassesChance(garantedDrop, chance, random); }
    // A live copy of a uniformly chosen box, or none.
    ItemRef GetDropBoxes(ItemDatabase& db, Random& random) const;
    void Fields(FieldVisitor& v);
};

}  // namespace Talvenor
