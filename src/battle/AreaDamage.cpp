/*
 * Damages whatever has an HpSystem as its collider enters the trigger, and removes its own object
 * after half a second.
 */
#include "battle/AreaDamage.h"

#include "battle/HpSystem.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

void AreaDamage::Start() {
    engine().Destroy(gameObject(), 0.5f);
}

void AreaDamage::OnTriggerEnter(Collider& other) {
    if (HpSystem* hp = other.gameObject()->GetComponent<HpSystem>()) hp->Damage(damagePower, damageType, isCrit);
}
