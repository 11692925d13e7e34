#pragma once
// The configured durability of a ship template: the three levelled layer maxima, regeneration
// per tick and the tick length. The battle's damage model takes its configuration from it when
// the ship is built for battle (shieldMax, armorMax, hullMax evaluate at the ship's level).
#include "core/FieldVisitor.h"
#include "items/Param.h"

struct HpStats {
    Param shieldMax{Param::StatName::Shield, 50, 0.02f, 0, "id_stat_shield"};
    Param armorMax{Param::StatName::Armor, 50, 0.02f, 0, "id_stat_armor"};
    Param hullMax{Param::StatName::Hull, 100, 0.02f, 0, "id_stat_hull"};
    float shieldRegen = 0;
    float armorRegen = 0;
    float hullRegen = 0;
    float regenTick = 1;

    void Fields(FieldVisitor& v) {
        v.Record("shieldMax", shieldMax);
        v.Record("armorMax", armorMax);
        v.Record("hullMax", hullMax);
        v.Float("shieldRegen", shieldRegen, 0.0f, 1.0e6f);
        v.Float("armorRegen", armorRegen, 0.0f, 1.0e6f);
        v.Float("hullRegen", hullRegen, 0.0f, 1.0e6f);
        v.Float("regenTick", regenTick, 0.01f, 600.0f);
    }
};
