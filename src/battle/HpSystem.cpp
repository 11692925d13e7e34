/*
 * Takes a hit through the layers of one object and heals them again over time. Damage applies the
 * global reduction, then hands the rest to CalcDamage for shield, armour and hull in turn, each
 * call returning what the next layer must take. The total gathers in lastDamage, which feeds the
 * damage report, and an empty hull leads to Death. Start launches the regeneration coroutine,
 * which shares regenError with Damage: a hit sets it, the coroutine counts it down, and healing
 * waits until it has run out.
 */
#include "battle/HpSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "battle/BattleLinks.h"
#include "battle/DamageReport.h"
#include "battle/ShieldSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// Whole damage booked for statistics and missions: the floor, kept within int range so that an
// absurd hit cannot overflow the conversion.
int BookedDamage(float lastDamage) {
    const double f = std::floor(static_cast<double>(lastDamage));
    // The comparisons are negated so that NaN, which fails both, ends here as INT_MIN instead of
    // reaching the cast.
    if (!(f > INT_MIN)) return INT_MIN;
    if (!(f < INT_MAX)) return INT_MAX;
    return static_cast<int>(f);
}
}  // namespace

void HpSystem::DamageEvent::Invoke() const {
    // A listener may add listeners; call only those present when the event was raised.
    const size_t n = listeners.size();
    for (size_t i = 0; i < n; ++i)
        if (listeners[i]) listeners[i]();
}

HpSystem::HpSystem() {
    // The damage triangle: electric tears shields, kinetic cracks armour, thermal burns hulls.
    shieldEnhanRes = {{DamageType::Kinetick, -0.2f}, {DamageType::Thermo, -0.2f}, {DamageType::Electro, 0.2f}};
    armorEnhanRes = {{DamageType::Kinetick, 0.2f}, {DamageType::Thermo, 0.1f}, {DamageType::Electro, -0.2f}};
    hullEnhanRes = {{DamageType::Kinetick, 0.1f}, {DamageType::Thermo, 0.3f}, {DamageType::Electro, 0.0f}};
}

void HpSystem::Configure(const HpStats& stats) {
    shieldMax = stats.shieldMax;
    armorMax = stats.armorMax;
    hullMax = stats.hullMax;
    shieldRegen = stats.shieldRegen;
    armorRegen = stats.armorRegen;
    hullRegen = stats.hullRegen;
    regenTick = stats.regenTick;
    // The maxima must be assigned before this point, because the layers are filled from them at
    // the current levelStats.
    shield = shieldMax.GetStat(levelStats);
    armor = armorMax.GetStat(levelStats);
    hull = hullMax.GetStat(levelStats);
}

void HpSystem::Start() {
    StartCoroutine(RegenerationSystem());
}

void HpSystem::Damage(float damagePower, DamageType damageType, bool isCrit) {
    // Cleared even for a ship out of the fight, so LastDamage() reads 0 after an ignored hit.
    lastDamage = 0;
    if (outOfFight) return;
    // Every hit that counts restarts the quiet spell: five seconds of frame time before
    // regeneration resumes.
    regenError = 5;
    // Checked before the layers are worn down, so the hit that breaks the shield still sets off
    // its effect.
    if (shield > 0)
        if (ShieldSystem* s = shieldEffect.Get()) s->Activate();
    // With allRes at 25 a hit of 40 goes on as 30; at 100 or more nothing reaches the layers.
    float damage = damagePower * (100 - allRes) / 100;
    if (damage > 0 && shield > 0) damage = CalcDamage(damage, damageType, ArmorType::Shield);
    if (damage > 0 && armor > 0) damage = CalcDamage(damage, damageType, ArmorType::Armor);
    if (damage > 0 && hull > 0) CalcDamage(damage, damageType, ArmorType::Hull);

    DamageReport* report = BattleLinks::Of(engine()).damageReport;
    if (lastDamage >= 0 && report && gameObject() && !gameObject()->CompareTag("Player")) {
        report->ShowDamage(*this, lastDamage, isCrit, damageType);
        const int booked = BookedDamage(lastDamage);
        report->AddDamageStatistic(booked);
        report->AddDamageProgress(booked);
        report->AddDamageTypeProgress(booked, damageType);
    }
    // Tested on every hit, not just those that reached the hull. Listeners run afterwards and so
    // find the layers in their final state.
    if (hull <= 0) Death();
    eventDamage.Invoke();
}

float HpSystem::CalcDamage(float damage, DamageType damageType, ArmorType damageArmorType) {
    // Points at the chosen layer's own field, so the writes below change the component directly.
    float* value;
    float res;
    const std::map<DamageType, float>* enhance;
    switch (damageArmorType) {
        case ArmorType::Shield:
            value = &shield, res = shieldRes, enhance = &shieldEnhanRes;
            break;
        case ArmorType::Armor:
            value = &armor, res = armorRes, enhance = &armorEnhanRes;
            break;
        case ArmorType::Hull:
            value = &hull, res = hullRes, enhance = &hullEnhanRes;
            break;
        default:
            return damage;
    }
    // Kinetic damage of 100 on a shield of 50 with shieldRes 10 and resistPower 1: d is 90, the
    // factor of -0.2 makes e 72, the shield ends at 0 and 22 goes on to the armour.
    const float d = damage - res * damage / 100;
    auto it = enhance->find(damageType);
    // A damage type absent from the layer's map is neutral.
    const float m = it == enhance->end() ? 0.0f : it->second;
    const float e = d + d * m * resistPower;
    const float before = *value;
    *value = before - e;
    lastDamage += e;
    if (damageArmorType != ArmorType::Shield) ShowDecal();
    // What the layer could not absorb, in this layer's (reduced and enhanced) units.
    const float overflow = std::max(e - before, 0.0f);
    if (*value < 0) *value = 0;
    return overflow;
}

void HpSystem::Heal(float rShield, float rArmor, float rHull) {
    // Negative amounts lower a layer with no floor; the cap applies even to a layer already over it.
    shield += rShield;
    const float shieldCap = shieldMax.GetStat(levelStats);
    if (shield > shieldCap) shield = shieldCap;
    armor += rArmor;
    const float armorCap = armorMax.GetStat(levelStats);
    if (armor > armorCap) armor = armorCap;
    hull += rHull;
    const float hullCap = hullMax.GetStat(levelStats);
    if (hull > hullCap) hull = hullCap;
}

// Heals one step on demand under the coroutine's quiet-spell condition, without counting
// regenError down.
void HpSystem::RegenTick() {
    if (regenError <= 0) Heal(shieldRegen, armorRegen, hullRegen);
}

void HpSystem::ShowDecal() {
    // The roll is a whole number from 0 to 99, so the default chance of 15 passes for 0 to 14.
    const int r = engine().random.Range(0, 100);
    if (showDecalChance > r && !decalEffects.empty()) {
        const int pick = engine().random.Range(0, static_cast<int>(decalEffects.size()));
        if (GameObject* decal = decalEffects[static_cast<size_t>(pick)].Get()) decal->SetActive(true);
    }
}

void HpSystem::Death() {
    if (dying_) return;
    dying_ = true;
    // Clears the flag however the function is left, including by an exception.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{dying_};
    if (GameObject* fx = explosionEffect.Get())
        engine().Instantiate(*fx, transform()->GetPosition(), glm::quat(1, 0, 0, 0));
    // If the chain of target systems leads back here, the nested Death returns at the flag above.
    if (HpSystem* next = targetSystem.Get()) next->Damage(deathDamage, DamageType::Thermo, false);
    if (GameObject* target = destroyTarget.Get()) engine().Destroy(target);
    else engine().Destroy(gameObject());
}

Routine HpSystem::RegenerationSystem() {
    for (;;) {
        float t = regenTick;
        // Guarantees one frame between heals; without it a regenTick of 0 would loop forever
        // inside a single frame.
        co_await NextFrame{};
        for (;;) {
            const float dt = engine().time.deltaTime;
            // Runs on each frame of the wait, so the quiet spell is counted independently of the
            // tick length.
            if (regenError > 0) regenError -= dt;
            // With regenTick 1 and frames of 0.25 s, four frames bring t to 0 and the fifth heals.
            if (t > 0) {
                t -= dt;
                co_await NextFrame{};
                continue;
            }
            break;
        }
        if (regenError <= 0) Heal(shieldRegen, armorRegen, hullRegen);
    }
}
