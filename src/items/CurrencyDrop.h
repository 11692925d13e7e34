#pragma once
// One currency group of a drop table: candidate currencies, a base amount, a random extra and
// the chance of dropping at all.
#include <vector>

#include <glm/vec2.hpp>

#include "core/FieldVisitor.h"
#include "items/Currency.h"
#include "platform/Object.h"

class Random;

namespace Talvenor {

// A group passes when it is guaranteed or its chance beats a draw from 0 to 100 inclusive, so a
// chance of 100 passes 100 times in 101 and only a chance above 100 always passes.
bool PassesChance(bool garantedDrop, float chance, Random& random);

struct CurrencyDrop {
    std::vector<Handle<Currency>> currency;
    int count = 0;
    glm::vec2 addRandomCount{0.0f, 0.0f};
    float chance = 0;
    bool garantedDrop = false;

    bool IsDrop(Random& random) const { return PassesChance(garantedDrop, chance, random); }
    void Fields(FieldVisitor& v);
};

}  // namespace Talvenor
