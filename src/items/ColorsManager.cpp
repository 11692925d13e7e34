/*
 * Maps each rarity to a fixed, fully opaque RGBA colour with components from 0 to 1.
 */
#include "items/ColorsManager.h"

glm::vec4 ColorsManager::GetColorRarityItem(RarityItem rarityItem) {
    switch (rarityItem) {
        case RarityItem::Common:
            return {0.5f, 0.5f, 0.5f, 1.0f};
        case RarityItem::Uncommon:
            return {0.356f, 1.0f, 0.278f, 1.0f};
        case RarityItem::Rare:
            return {0.237f, 0.313f, 0.915f, 1.0f};
        case RarityItem::Mythical:
            return {0.713f, 0.0f, 1.0f, 1.0f};
        case RarityItem::Legendary:
            return {1.0f, 0.91f, 0.0f, 1.0f};
        case RarityItem::Absolute:
            return {1.0f, 0.212f, 0.193f, 1.0f};
    }
    // Reached only by a value outside the cases above, such as one cast from a number; it gets the
    // Common grey.
    return {0.5f, 0.5f, 0.5f, 1.0f};
}
