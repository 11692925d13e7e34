#pragma once
// A short-lived damage volume (a blast): for half a second, every collider entering its trigger
// that carries a damage model takes one hit per entry.
#include "items/Weapon.h"
#include "platform/Component.h"

class AreaDamage : public Component {
    NW_COMPONENT(AreaDamage)
public:
    float damagePower = 0;
    bool isCrit = false;
    Weapon::DamageType damageType = Weapon::DamageType::Kinetick;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
