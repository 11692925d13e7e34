/*
 * Chooses the sprite paths for an item's icon and outline. A path named by the item's content
 * wins; otherwise the icon falls back on the item's kind and the outline on one shared ring.
 */
#include "items/ItemIcon.h"

#include "items/Box.h"
#include "items/Currency.h"
#include "items/IItem.h"
#include "items/Weapon.h"

std::string ItemIconPath(const IItem& it) {
    std::string icon = it.IconItem();
    if (!icon.empty()) return icon;
    if (auto* cur = dynamic_cast<const Currency*>(&it)) {
        // Must stay in the value order of TypeCurrencies: value 2 gives Sprites/Currency/Internal.
        // A value outside the table gives an empty path.
        static const char* const names[] = {"Donat", "Common", "Internal", "Exp", "Blueprint", "Other"};
        const int t = static_cast<int>(cur->typeCurrency);
        return t >= 0 && t < 6 ? std::string("Sprites/Currency/") + names[t] : std::string();
    }
    if (auto* weapon = dynamic_cast<const Weapon*>(&it)) {
        const int t = static_cast<int>(weapon->damageType);
        return t >= 0 && t < 3 ? std::string("Sprites/Modules/") + Weapon::damageTypeNames[t] : std::string();
    }
    // A box is drawn in the colours of its rarity.
    if (auto* box = dynamic_cast<const Box*>(&it))
        return std::string("Sprites/Boxes/") + RarityItemName(box->rarityBox);
    // Other kinds have no generic icon.
    return {};
}

std::string ItemOutlinePath(const IItem& it) {
    std::string outline = it.IconItemOutline();
    return outline.empty() ? std::string("Sprites/UI/Outline") : outline;
}
