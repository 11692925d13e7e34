#pragma once
// The fixed colours of the rarity scale, used on item frames, names and reward lists.
#include <glm/vec4.hpp>

#include "items/RarityItem.h"

class ColorsManager {
public:
    static glm::vec4 GetColorRarityItem(RarityItem rarityItem);
};
