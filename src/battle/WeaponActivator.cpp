/*
 * Turns a held press into one Activate call per frame.
 */
#include "battle/WeaponActivator.h"

#include "items/Weapon.h"

void WeaponActivator::Update() {
    if (isPressed && currWeapon) currWeapon->Activate();
}
