#pragma once
// The pictures an item is shown with, wherever it is shown (grid cells, cards, the map's trading
// post): sprite paths of the sprite library.
#include <string>

class IItem;

// The icon an item is shown with: its own, or the generic icon of its kind when its content names
// none.
std::string ItemIconPath(const IItem& item);
// The ring drawn in the item's rarity colour around its icon: its own, or the generic one.
std::string ItemOutlinePath(const IItem& item);
