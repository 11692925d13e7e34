#pragma once
// Where the damage model reports what a hit booked on anything but the player: the floating
// damage number, the run's damage statistic and the damage missions. The battle scene installs
// one in its world's BattleLinks (`damageReport`; the battle controller, the run state and the
// missions fill it in); without one, hits report nothing.
#include "items/Weapon.h"

class HpSystem;

class DamageReport {
public:
    virtual ~DamageReport() = default;

    // The number shown over `target`: the damage booked by the hit, over all layers it reached.
    virtual void ShowDamage(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType damageType) = 0;
    // The whole damage booked, added to the run's damage total.
    virtual void AddDamageStatistic(int damage) = 0;
    // Mission progress: once for damage of any kind, then once for the hit's damage type.
    virtual void AddDamageProgress(int damage) = 0;
    virtual void AddDamageTypeProgress(int damage, Weapon::DamageType damageType) = 0;
};
