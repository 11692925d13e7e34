#pragma once
// The figures the hangar and the inventory show for a ship outside battle. They are read from a
// show body fitted as the battle fits the ship, so a screen never shows a number the ship will
// not fly with; and the change a different fitting would make.
#include <string>
#include <vector>

#include "battle/ShipBody.h"
#include "items/Figure.h"

class IItem;
class Ship;

namespace ShipStats {
struct Line {
    std::string nameId;
    float value = 0;
    Figure::Kind kind = Figure::Kind::Amount;
};
// The figures of a throwaway show body of `ship` (same record) fitted with copies of `modules`:
// passive modules go to the passive slots, everything else to the active ones.
ShipBody::Figures Fitted(const Ship& ship, const std::vector<IItem*>& modules);
// Shield, armour, hull, damage per volley and crit chance, as the inventory lists them.
std::vector<Line> Compute(const Ship& ship, const std::vector<IItem*>& modules);
std::vector<Line> Lines(const ShipBody::Figures& f);
// The hangar's longer list: durability, regeneration, resistances, firepower, slots and handling.
std::vector<Line> HangarLines(const ShipBody::Figures& f);
// One row of text per line: "name  value", and with `after` given " -> new" in green (up) or red
// (down) where it differs.
std::string Rows(const std::vector<Line>& before, const std::vector<Line>* after);
}  // namespace ShipStats
