#pragma once
// The figures the hangar and the inventory show for a ship outside battle, worked out as the
// battle fits the ship (its level, its weapons, the percentages of its passive modules), and the
// change a different fitting would make.
#include <string>
#include <vector>

class IItem;
class Ship;

namespace ShipStats {
struct Line {
    std::string nameId;
    float value = 0;
};
// Shield, armour, hull, damage per volley and crit chance of `ship` fitted with `modules`.
std::vector<Line> Compute(const Ship& ship, const std::vector<IItem*>& modules);
// One row of text per line: "name  value", and with `after` given " -> new" in green (up) or red
// (down) where it differs.
std::string Rows(const std::vector<Line>& before, const std::vector<Line>* after);
}  // namespace ShipStats
