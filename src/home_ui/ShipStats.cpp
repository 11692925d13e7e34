/*
 * Builds a temporary ship body, fits it with copies of the given modules, reads its figures and
 * destroys it, so the player's own ship and items are not the ones being fitted. Lines and
 * HangarLines turn the figures into labelled values, and Rows writes those as text, optionally
 * beside a second list for comparison. Compute joins the first two steps for the inventory.
 */
#include "home_ui/ShipStats.h"

#include <cmath>
#include <cstdio>

#include "home_ui/WindowTweens.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "items/PassiveModule.h"
#include "items/Ship.h"
#include "platform/Engine.h"

namespace ShipStats {
ShipBody::Figures Fitted(const Ship& ship, const std::vector<IItem*>& modules) {
    Engine& engine = const_cast<Ship&>(ship).engine();
    ItemDatabase* db = ItemDatabase::Current(engine);
    Handle<Ship> body = db ? db->GetShip(ship.shipInfo) : Handle<Ship>();
    // Without an item store or a body for this ship's record, the result is a default set of
    // figures.
    if (!body) return {};
    std::vector<Handle<Module>> active, passive;
    std::vector<ItemRef> copies;
    for (IItem* it : modules) {
        if (!it) continue;
        ItemRef copy = db->GetNewItem(it->GetItemInfo());
        auto* m = copy.As<Module>();
        if (!m) {
            // Copies that are not modules cannot be fitted; they are gathered here so that they
            // can be discarded after the reading.
            copies.push_back(copy);
            continue;
        }
        (dynamic_cast<PassiveModule*>(m) ? passive : active).emplace_back(m);
    }
    ShipBody::FitShowBody(*body, active, passive, false);
    // The figures are held by value, so they must be read before the body is destroyed and remain
    // valid afterwards.
    const ShipBody::Figures f = ShipBody::Read(*body);
    DiscardLiveItems(engine, copies);
    engine.Destroy(body->gameObject());
    return f;
}

// Rows prints in this order. Entries without a kind use the default, Amount.
std::vector<Line> Lines(const ShipBody::Figures& f) {
    return {
        {"id_stat_shield", f.shield},
        {"id_stat_armor", f.armor},
        {"id_stat_hull", f.hull},
        {"id_stat_damage", f.damage},
        {"id_stat_critRate", f.critRate, Figure::Kind::Percent},
    };
}

std::vector<Line> Compute(const Ship& ship, const std::vector<IItem*>& modules) {
    return Lines(Fitted(ship, modules));
}

std::vector<Line> HangarLines(const ShipBody::Figures& f) {
    return {
        {"id_stat_shield", f.shield},
        {"id_stat_armor", f.armor},
        {"id_stat_hull", f.hull},
        {"id_stat_shieldRegen", f.shieldRegen},
        {"id_stat_armorRegen", f.armorRegen},
        {"id_hangar_hull_regen", f.hullRegen},
        {"id_stat_shieldDef", f.shieldRes, Figure::Kind::Percent},
        {"id_stat_armorDef", f.armorRes, Figure::Kind::Percent},
        {"id_stat_hullDef", f.hullRes, Figure::Kind::Percent},
        {"id_stat_allDef", f.allRes, Figure::Kind::Percent},
        {"id_stat_damage", f.damage},
        {"id_stat_critRate", f.critRate, Figure::Kind::Percent},
        {"id_inventory_active", static_cast<float>(f.activeSlots), Figure::Kind::Count},
        {"id_inventory_passive", static_cast<float>(f.passiveSlots), Figure::Kind::Count},
        {"id_inventory_hold", static_cast<float>(f.holdSlots), Figure::Kind::Count},
        {"id_hangar_speed", f.speed},
        {"id_hangar_rotate", f.rotate},
    };
}
// The lists are paired by position, so both must come from the same builder function. The kind is
// taken from `before`, and rows beyond the end of a shorter `after` show only the old value.
std::string Rows(const std::vector<Line>& before, const std::vector<Line>* after) {
    std::string out;
    for (size_t i = 0; i < before.size(); ++i) {
        const Figure::Kind kind = before[i].kind;
        const std::string was = Figure::Write(before[i].value, kind);
        out += ItemText::Get(before[i].nameId) + "  " + was;
        if (after && i < after->size()) {
            // A change the written figures do not show is no change.
            const std::string now = Figure::Write((*after)[i].value, kind);
            // The texts decide whether a change is shown, the raw values decide its colour: a rise
            // is green, anything else red.
            if (now != was)
                out += std::string(" -> <color=") +
                       ((*after)[i].value > before[i].value ? "#00ff00ff>" : "#ff4040ff>") + now + "</color>";
        }
        out += "\n";
    }
    return out;
}
}  // namespace ShipStats
