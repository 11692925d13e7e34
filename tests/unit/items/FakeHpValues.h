/*
 * Stands in for a real damage model behind IHpSystem: callers read and write its plain fields
 * through the reference accessors, and Heal is the one method that computes, capping each layer at
 * the maximum its Param gives for the shared level.
 */
#pragma once
// A damage model that only holds the values ship fitting and the run state set and read; Heal
// tops the layers up to the maxima at the model's level.
#include <algorithm>

#include "items/IHpSystem.h"

class FakeHpValues : public IHpSystem {
public:
    explicit FakeHpValues(float shieldMaxAt0 = 10, float armorMaxAt0 = 20, float hullMaxAt0 = 40)
        : shieldMax{Param::StatName::Shield, shieldMaxAt0, 0.1f, 0, ""},
          armorMax{Param::StatName::Armor, armorMaxAt0, 0.1f, 0, ""},
          hullMax{Param::StatName::Hull, hullMaxAt0, 0.1f, 0, ""} {}

    // Read anew on each Heal, so changing it moves all three maxima but leaves the current layer
    // values as they are until then.
    int levelStats = 0;
    Param shieldMax, armorMax, hullMax;
    float shield = 0, armor = 0, hull = 0, shieldRegen = 0, armorRegen = 0, shieldRes = 0, armorRes = 0, hullRes = 0,
          allRes = 0;

    // These return references, so a caller's write lands in the field directly and nothing clamps
    // it.
    int& LevelStats() override { return levelStats; }
    Param& ShieldMax() override { return shieldMax; }
    Param& ArmorMax() override { return armorMax; }
    Param& HullMax() override { return hullMax; }
    float& ShieldValue() override { return shield; }
    float& ArmorValue() override { return armor; }
    float& HullValue() override { return hull; }
    float& ShieldRegen() override { return shieldRegen; }
    float& ArmorRegen() override { return armorRegen; }
    float& ShieldRes() override { return shieldRes; }
    float& ArmorRes() override { return armorRes; }
    float& HullRes() override { return hullRes; }
    float& AllRes() override { return allRes; }
    // From empty layers at level 0 with the default maxima, Heal(15, 5, 0) leaves shield 10, armor
    // 5 and hull 0. A layer already above its maximum is cut down to it, and there is no lower
    // bound for negative amounts.
    void Heal(float s, float a, float h) override {
        shield = std::min(shield + s, shieldMax.GetStat(levelStats));
        armor = std::min(armor + a, armorMax.GetStat(levelStats));
        hull = std::min(hull + h, hullMax.GetStat(levelStats));
    }
};
