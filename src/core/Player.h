#pragma once
// The saved player profile: every catalog ship (owned or not), the home stock of items and
// currencies, the pilot's name, the hangar's ship, home inventory size and player level.
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "core/ItemInfo.h"
#include "core/ShipInfo.h"

struct Player {
    std::vector<ShipInfo> ships;
    std::vector<ItemInfo> items;
    std::string namePlayer;
    std::string idShipHangar;
    int countCellsHome = 20;
    int level = 1;

    // An empty record, as the reader starts from before filling it from a file.
    Player() = default;
    // A new profile: copies of every catalog ship in catalog order with ship `startShip` owned,
    // the hangar on the first ship, and one copy of the standard module in the home stock.
    Player(int startShip, const std::vector<ShipInfo>& catalogShips, const ItemInfo& standardModule);

    void Fields(FieldVisitor& v) {
        v.List("ships", ships);
        v.List("items", items);
        v.String("namePlayer", namePlayer);
        v.String("idShipHangar", idShipHangar);
        v.Int("countCellsHome", countCellsHome, 0, 100'000);
        v.Int("level", level, 1, SaveLimits::kMaxLevel);
    }
    bool operator==(const Player&) const = default;
};
