#pragma once
// The rarity scale of items and ships; its integer value is also a price factor.
enum class RarityItem { Common = 0, Uncommon = 1, Rare = 2, Mythical = 3, Legendary = 4, Absolute = 5 };

// Member names in value order (content writes rarities by name).
inline constexpr const char* kRarityItemNames[6] = {"Common", "Uncommon", "Rare", "Mythical", "Legendary", "Absolute"};

inline const char* RarityItemName(RarityItem r) {
    const int i = static_cast<int>(r);
    return (i >= 0 && i < 6) ? kRarityItemNames[i] : "Common";
}
