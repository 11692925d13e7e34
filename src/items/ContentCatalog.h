#pragma once
// The item catalog as read from the content files: inert template definitions of every kind in
// configured order, the standard module and the experience curve factor. The item database and
// the player profile are filled from it at start-up.
#include <string>
#include <vector>

#include "items/ContentIndex.h"
#include "items/ContentVisitor.h"
#include "platform/Object.h"

class Box;
class Currency;
class Module;
class PerkItem;
class Ship;
namespace Talvenor {
class Reward;
}

struct ContentCatalog {
    std::vector<Handle<Currency>> currencies;
    std::vector<Handle<Module>> modules;
    std::vector<Handle<Box>> boxes;
    std::vector<Handle<PerkItem>> perkItems;
    std::vector<Handle<Ship>> ships;
    // Named drop tables for loot sources outside the item catalog (enemies, bosses, events).
    std::vector<Handle<Talvenor::Reward>> rewards;
    Handle<Module> stadartModule;
    float coffExp = 50;
    // The ids of the definitions by kind name ("currency", "module", "weapon" for the weapon
    // modules, "box", "perk", "ship", "drop table"), and those whose files could not be read.
    ContentIndex index;

    // The definition of that kind with that id, or none.
    Component* Find(ContentVisitor::Kind kind, const std::string& id) const;
    Talvenor::Reward* FindReward(const std::string& id) const;
    // Catalog id of a definition (its template's name).
    static std::string IdOf(const Component* definition);
};
