#include "home_ui/ShipStats.h"

#include <cmath>
#include <cstdio>

#include "items/IItem.h"
#include "items/ItemText.h"
#include "items/PassiveModule.h"
#include "items/Ship.h"
#include "items/Weapon.h"

namespace ShipStats {
namespace {
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", std::round(v * 10) / 10);
    return buf;
}
}  // namespace

std::vector<Line> Compute(const Ship& ship, const std::vector<IItem*>& modules) {
    const int level = ship.shipInfo.level;
    float pct[Param::statNameCount] = {};
    for (IItem* it : modules)
        if (auto* passive = dynamic_cast<PassiveModule*>(it))
            for (const Param& p : passive->stats) pct[static_cast<int>(p.statName)] += p.statCount;
    auto layer = [&](const Param& max, Param::StatName s) {
        const float base = max.GetStat(level);
        return base + base * pct[static_cast<int>(s)] / 100;
    };
    float damage = 0, crit = 0;
    int weapons = 0;
    for (IItem* it : modules)
        if (auto* w = dynamic_cast<Weapon*>(it)) {
            // The battle raises a weapon's damage by 2% per ship level, then by the passive share.
            float d = w->damage.GetStat(w->GetItemInfo().level);
            d += d * static_cast<float>(level * 2) / 100;
            d += d * pct[static_cast<int>(Param::StatName::Damage)] / 100;
            damage += d;
            crit += w->critRate.GetStat(w->GetItemInfo().level) + pct[static_cast<int>(Param::StatName::CritRate)];
            ++weapons;
        }
    return {
        {"id_stat_shield", layer(ship.hpStats.shieldMax, Param::StatName::Shield)},
        {"id_stat_armor", layer(ship.hpStats.armorMax, Param::StatName::Armor)},
        {"id_stat_hull", layer(ship.hpStats.hullMax, Param::StatName::Hull)},
        {"id_stat_damage", damage},
        {"id_stat_critRate", weapons ? crit / static_cast<float>(weapons) : 0},
    };
}

std::string Rows(const std::vector<Line>& before, const std::vector<Line>* after) {
    std::string out;
    for (size_t i = 0; i < before.size(); ++i) {
        out += ItemText::Get(before[i].nameId) + "  " + Number(before[i].value);
        if (after && i < after->size()) {
            const float b = std::round(before[i].value * 10), a = std::round((*after)[i].value * 10);
            if (a != b)
                out += std::string(" -> <color=") + (a > b ? "#00ff00ff>" : "#ff4040ff>") + Number((*after)[i].value) +
                       "</color>";
        }
        out += "\n";
    }
    return out;
}
}  // namespace ShipStats
