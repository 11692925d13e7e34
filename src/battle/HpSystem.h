#pragma once
// The damage model of one destructible object: shield, armour and hull worn down in that order,
// each with its own percentage resistance and per-damage-type enhancement, after a global
// reduction. It regenerates after a quiet spell, heals up to its levelled maxima, reports hits
// on anything but the player (DamageReport), and on death spawns its explosion, passes damage on
// to another damage model and destroys its object.
#include <functional>
#include <map>
#include <vector>

#include "battle/ShieldSystem.h"
#include "items/HpStats.h"
#include "items/IHpSystem.h"
#include "items/Param.h"
#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class HpSystem : public Component, public IHpSystem {
    NW_COMPONENT(HpSystem)
public:
    enum class ArmorType { Shield = 0, Armor = 1, Hull = 2 };
    using DamageType = Weapon::DamageType;

    // Listeners called at the end of every hit; a copy of the component starts without any.
    struct DamageEvent {
        DamageEvent() = default;
        DamageEvent(const DamageEvent&) {}
        DamageEvent& operator=(const DamageEvent&) { return *this; }
        void AddListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
        void Invoke() const;
        std::vector<std::function<void()>> listeners;
    };

    HpSystem();

    DamageEvent eventDamage;
    int levelStats = 0;
    float shield = 0, armor = 0, hull = 0;
    Param shieldMax{Param::StatName::Shield, 0, 0.1f, 0, ""};
    Param armorMax{Param::StatName::Armor, 0, 0.1f, 0, ""};
    Param hullMax{Param::StatName::Hull, 0, 0.1f, 0, ""};
    float shieldRes = 0, armorRes = 0, hullRes = 0;
    float allRes = 0;
    std::map<DamageType, float> shieldEnhanRes, armorEnhanRes, hullEnhanRes;
    float resistPower = 1;
    float shieldRegen = 0, armorRegen = 0, hullRegen = 0;
    float regenTick = 1;
    float regenError = 0;
    Handle<GameObject> explosionEffect;
    Handle<GameObject> destroyTarget;
    float deathDamage = 0;
    Handle<HpSystem> targetSystem;
    Handle<ShieldSystem> shieldEffect;
    bool lockEffects = false;
    std::vector<Handle<GameObject>> decalEffects;
    float showDecalChance = 15;
    bool evasion = false;
    // The ship of a won battle: the fight is over for it and nothing harms it any more.
    bool outOfFight = false;

    // Takes a ship template's durability: the three maxima and regeneration, layers full at
    // level 0 (the ship's fitting then sets the level and refills them).
    void Configure(const HpStats& stats);

    void Damage(float damagePower, DamageType damageType, bool isCrit);
    float CalcDamage(float damage, DamageType damageType, ArmorType damageArmorType);
    void Heal(float rShield, float rArmor, float rHull) override;
    void RegenTick();
    void ShowDecal();
    void Death();
    float LastDamage() const { return lastDamage; }

    void Start() override;

    // What the ship's fitting reaches.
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

private:
    Routine RegenerationSystem();
    float lastDamage = 0;
    bool dying_ = false;  // Death() is running: a ring of targetSystems must not recurse forever
};
