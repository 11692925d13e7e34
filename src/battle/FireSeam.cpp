/*
 * Routes each call either to the hook installed for that engine or to the real weapon, projectile
 * library or turret lock. A hook replaces the default action entirely, and each is optional, so a
 * scope that sets only `fire` leaves mounting and aiming to the defaults.
 */
#include "battle/FireSeam.h"

#include "battle/BattleLinks.h"
#include "battle/ProjectileLibrary.h"
#include "battle/TurretLock.h"
#include "items/Weapon.h"
#include "platform/Engine.h"

FireSeam::Hooks& FireSeam::Current(Engine& engine) {
    return engine.Service<Installed>().hooks;
}

void FireSeam::Mount(Weapon& weapon, Transform* owner) {
    if (auto& h = Current(weapon.engine()).mount) {
        h(weapon, owner);
        return;
    }
    weapon.engine().Service<ProjectileLibrary>().Mount(weapon, owner);
}

void FireSeam::Aim(Weapon& weapon, const glm::vec3& lastTargetPos) {
    if (auto& h = Current(weapon.engine()).aim) {
        h(weapon, lastTargetPos);
        return;
    }
    weapon.lastTargetPos = lastTargetPos;
}

void FireSeam::Fire(Weapon& weapon, Transform* target) {
    if (auto& h = Current(weapon.engine()).fire) {
        h(weapon, target);
        return;
    }
    weapon.target = target;
    weapon.Activate();
}

bool FireSeam::Ready(Weapon& weapon) {
    if (Current(weapon.engine()).fire) return true;
    return !weapon.isReloading && weapon.caseAmmo > 0;
}

void FireSeam::ReportVisibility(Transform& ship, bool onScreen) {
    if (auto& h = Current(ship.engine()).visibility) {
        h(ship, onScreen);
        return;
    }
    // Without a turret lock the report is dropped.
    if (TurretLock* lock = BattleLinks::Of(ship.engine()).turretLock.Get()) lock->ReportVisibility(ship, onScreen);
}

FireSeam::Scope::Scope(Engine& engine, Hooks hooks) : engine_(engine), previous_(std::move(Current(engine))) {
    Current(engine) = std::move(hooks);
}

FireSeam::Scope::~Scope() {
    // Nested scopes must end in reverse order, or the hooks of a finished scope would come back.
    Current(engine_) = std::move(previous_);
}
