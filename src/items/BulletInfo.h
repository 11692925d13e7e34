#pragma once
// How one projectile of a weapon flies (homing, lifetime, piercing); the battle code builds the
// projectile from it when the weapon fires.
#include "core/FieldVisitor.h"

struct BulletInfo {
    bool isTraking = false;        // homes in on the target
    float lifeTime = 2.5f;         // seconds before it expires
    float speed = 0;               // homing cruise factor: speed per second is this x the physics step
    float trakingWait = 0;         // seconds of straight flight before homing starts
    float trakingFreeze = 0;       // seconds each turn toward the target takes
    bool isIndestruction = false;  // passes through what it hits

    void Fields(FieldVisitor& v);
};
