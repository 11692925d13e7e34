#pragma once
// What a ship copied from the item store needs beyond its record: the mount points of its active
// modules, and outside battle a show body (its model, its cells and a damage model configured
// from its durability) fitted with its modules exactly as the battle fits them, so the hangar and
// the inventory read the figures the ship will fly with.
#include <vector>

#include "items/Module.h"
#include "platform/Object.h"

class Engine;
class Ship;

namespace ShipBody {
// One mount point per active slot, spread across the ship's width in pairs; none when the ship
// already has its cells.
void AddModuleCells(Engine& engine, Ship& ship);

// Gives `ship` its show body and fits `active` and `passive` (live copies, which the ship keeps:
// they die with it). With `withModel` the ship's battle model goes under the ship's object. A
// ship that already carries a damage model is fitted as it is.
void FitShowBody(Ship& ship, const std::vector<Handle<Module>>& active, const std::vector<Handle<Module>>& passive,
                 bool withModel);

// The figures of a fitted ship, read from its damage model and its weapons.
struct Figures {
    float hull = 0, shield = 0, armor = 0;
    float hullRegen = 0, shieldRegen = 0, armorRegen = 0;
    float hullRes = 0, shieldRes = 0, armorRes = 0, allRes = 0;
    // Every weapon's damage per shot added up, and their average crit chance.
    float damage = 0, critRate = 0;
    int activeSlots = 0, passiveSlots = 0, holdSlots = 0;
    float speed = 0, rotate = 0;
    bool operator==(const Figures&) const = default;
};
// Reads what the fitting made of `ship`; a ship without a damage model reads zero durability.
Figures Read(Ship& ship);
}  // namespace ShipBody
