#pragma once
// The layer of floating damage numbers on the battle interface: one number per hit on anything
// but the player's ship, shown where the hit landed. It also keeps the whole damage its numbers
// booked (each hit's damage rounded down, as the run's statistic counts it), so that what the
// player saw can be checked against what was saved.
#include "battle/HpSystem.h"
#include "battle_ui/DamageText.h"
#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/RectTransform.h"

class DamageNumbers : public Component {
    NW_COMPONENT(DamageNumbers)
public:
    Handle<DamageText> damageText;  // the template
    Handle<RectTransform> layer;

    bool WantsUpdate() const override { return false; }

    // A number for a hit on `target`; none on the player's ship.
    DamageText* Show(HpSystem& target, float damage, bool isCrit, Weapon::DamageType damageType);

    int shownCount() const { return shownCount_; }
    long long bookedSum() const { return bookedSum_; }

    static DamageNumbers* Build(Engine& engine, RectTransform* canvas);

private:
    int shownCount_ = 0;
    long long bookedSum_ = 0;
};
