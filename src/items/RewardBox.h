#pragma once
// One module group of a drop table: candidate module definitions and the group's chance.
#include <vector>

#include "items/CurrencyDrop.h"
#include "items/ItemRef.h"
#include "items/Module.h"

class ItemDatabase;

namespace Talvenor {

struct RewardBox {
    std::vector<Handle<Module>> modules;
    float chance = 0;
    bool garantedDrop = false;

    bool IsDrop(Random& random) const { return PassesChance(garantedDrop, chance, random); }
    // A live copy of a uniformly chosen module with its random perks, or none.
    ItemRef GetDropModules(ItemDatabase& db, Random& random) const;
    void Fields(FieldVisitor& v);
};

}  // namespace Talvenor
