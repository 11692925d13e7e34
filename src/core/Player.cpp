/*
 * Builds a new player profile from the catalog; a start index outside the ship list simply leaves
 * no ship newly opened.
 */
#include "core/Player.h"

#include "core/HelpClone.h"

Player::Player(int startShip, const std::vector<ShipInfo>& catalogShips, const ItemInfo& standardModule) {
    ships = HelpClone::CloneList(catalogShips);
    if (startShip >= 0 && startShip < static_cast<int>(ships.size())) ships[startShip].isOpen = true;
    items.push_back(HelpClone::Clone(standardModule));
    if (!ships.empty()) idShipHangar = ships[0].id;
}
