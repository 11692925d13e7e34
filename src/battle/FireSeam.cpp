#include "battle/FireSeam.h"

#include "battle/ProjectileLibrary.h"
#include "battle/TurretLock.h"
#include "items/Weapon.h"
#include "platform/Engine.h"

FireSeam::Hooks& FireSeam::Current() {
    static Hooks hooks;
    return hooks;
}

void FireSeam::Mount(Weapon& weapon, Transform* owner) {
    if (auto& h = Current().mount) {
        h(weapon, owner);
        return;
    }
    weapon.engine().Service<ProjectileLibrary>().Mount(weapon, owner);
}

void FireSeam::Aim(Weapon& weapon, const glm::vec3& lastTargetPos) {
    if (auto& h = Current().aim) {
        h(weapon, lastTargetPos);
        return;
    }
    weapon.lastTargetPos = lastTargetPos;
}

void FireSeam::Fire(Weapon& weapon, Transform* target) {
    if (auto& h = Current().fire) {
        h(weapon, target);
        return;
    }
    weapon.target = target;
    weapon.Activate();
}

void FireSeam::ReportVisibility(Transform& ship, bool onScreen) {
    if (auto& h = Current().visibility) {
        h(ship, onScreen);
        return;
    }
    if (TurretLock* lock = TurretLock::instance) lock->ReportVisibility(ship, onScreen);
}

FireSeam::Scope::Scope(Hooks hooks) : previous_(std::move(Current())) {
    Current() = std::move(hooks);
}

FireSeam::Scope::~Scope() {
    Current() = std::move(previous_);
}
