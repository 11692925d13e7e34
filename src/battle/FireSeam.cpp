#include "battle/FireSeam.h"

#include "items/Weapon.h"

FireSeam::Hooks& FireSeam::Current() {
    static Hooks hooks;
    return hooks;
}

void FireSeam::Mount(Weapon& weapon, Transform* owner) {
    if (auto& h = Current().mount) h(weapon, owner);
}

void FireSeam::Aim(Weapon& weapon, const glm::vec3& lastTargetPos) {
    if (auto& h = Current().aim) h(weapon, lastTargetPos);
}

void FireSeam::Fire(Weapon& weapon, Transform* target) {
    if (auto& h = Current().fire) {
        h(weapon, target);
        return;
    }
    weapon.Activate();
}

void FireSeam::ReportVisibility(Transform& ship, bool onScreen) {
    if (auto& h = Current().visibility) h(ship, onScreen);
}

FireSeam::Scope::Scope(Hooks hooks) : previous_(std::move(Current())) { Current() = std::move(hooks); }

FireSeam::Scope::~Scope() { Current() = std::move(previous_); }
