/*
 * Turns one activation of a weapon into a burst of projectiles. Activate checks the reload flag
 * and the case, sets the reload time, takes a round and starts the Shooting coroutine, which
 * waits, reads the stats and then aims, spawns and fills in one projectile after another. The
 * weapon itself carries the flag, the ammunition, the target and the spawn-point cursor between
 * the two, so the cursor goes on from burst to burst.
 */
#include "battle/WeaponFiring.h"

#include <glm/geometric.hpp>

#include "battle/Bullet.h"
#include "battle/ProjectileLibrary.h"
#include "items/ModuleActions.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"

namespace WeaponFire {
namespace {

float EnemyDistance(const Weapon& w) {
    if (!w.target) return 0;
    return glm::distance(w.transform()->GetPosition(), w.target->GetPosition());
}

// The target's rigid-body speed, or 1 when it has none.
float EnemySpeed(const Weapon& w) {
    if (!w.target) return 1;
    const Rigidbody* body = w.target->gameObject()->GetComponent<Rigidbody>();
    return body ? body->GetSpeed() : 1.0f;
}

// Leads from the last recorded target position, but with the target's current heading, distance
// and speed. A recorded position of exactly zero counts as none, and the point then falls back to
// its parent's orientation.
void AimPoint(Weapon& w, Transform& point) {
    if (w.lastTargetPos != glm::vec3(0.0f) && w.target)
        point.LookAt(LeadPoint(w.lastTargetPos, w.target->Forward(), w.bulletForce, EnemyDistance(w), EnemySpeed(w)));
    else point.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void PlayShotSound(Weapon& w) {
    AudioSource* sound = w.shotSound.Get();
    if (sound && (!w.stopPlay || !sound->isPlaying())) sound->Play();
}

Routine Shooting(Weapon& w) {
    w.isReloading = true;
    co_await NextFrame{};
    co_await WaitSeconds{w.preFireDelay};

    // Read once after the delay, so the whole burst shares one set of stats, while the target is
    // looked up again for each shot.
    const int level = w.moduleInfo.level;
    const float dmg = w.damage.GetStat(level);
    const float critChance = w.critRate.GetStat(level);
    const float critBonus = w.critDamage.GetStat(level);
    const float spread = w.fireError.GetStat(level);
    Engine& engine = w.engine();
    Random& random = engine.random;
    if (!w.bulletPrefab) w.bulletPrefab = ProjectileLibrary::TemplateFor(engine, w);

    if (w.bulletSpawnPoint.empty()) {
        // A content fault (a weapon template without muzzles): nothing to fire from.
        Log::Warning("NotFind spawn point of weapon " + w.moduleInfo.id);
        co_return;
    }
    Transform* point = NextSpawnPoint(w);
    for (int i = 0; i < w.dubBullet; ++i) {
        // Steps to the next point in order; without the flag the whole burst leaves from one
        // point.
        if (w.useRandDubPosition) point = NextSpawnPoint(w);
        if (point && w.bulletPrefab) {
            AimPoint(w, *point);
            const float ex = random.Range(-spread, spread);
            const float ey = random.Range(-spread, spread);
            const glm::quat rotation = EulerToQuat(point->GetEulerAngles() + glm::vec3(ex, ey, 0.0f));
            GameObject* shot = engine.Instantiate(*w.bulletPrefab, point->GetPosition(), rotation);
            if (Rigidbody* body = shot->GetComponent<Rigidbody>())
                body->SetVelocity(shot->transform()->Forward() * w.bulletForce);
            Bullet* projectile = shot->GetComponent<Bullet>();
            if (projectile && projectile->isTraking) projectile->target = w.target;
            if (!w.noDubPlay) PlayShotSound(w);
            const int roll = random.Range(0, 100);
            if (projectile) {
                // The comparison is strict, so a roll of 0 does not beat a chance of 0. With
                // damage 40 and a bonus of 50, a critical hit deals 40 + 40 * 50 / 100 = 60.
                const bool crit = critChance > static_cast<float>(roll);
                projectile->damage = crit ? dmg + dmg * critBonus / 100 : dmg;
                projectile->isCrit = crit;
                projectile->damageType = w.damageType;
                projectile->master = w.wpParent;
            }
        }
        co_await WaitSeconds{w.dubShootDelay};
    }
    // The wait above follows the last shot too, so this single sound starts one dubShootDelay
    // after it.
    if (w.noDubPlay) PlayShotSound(w);
}

}  // namespace

void Install(Engine& engine) {
    engine.Service<ModuleActions>().fireWeapon = [](Weapon& w) { return Activate(w); };
}

float Activate(Weapon& w) {
    const int level = w.moduleInfo.level;
    const float reload = w.reloadPause.GetStat(level);
    if (!w.isReloading) {
        if (w.caseAmmo <= 0) return reload;
        const float rate = w.activateRate.GetStat(level);
        // Shots are spaced unevenly (±20 %) so that several guns never fire in lockstep.
        w.timeReloading = rate + w.engine().random.Range(-rate / 5, rate / 5);
        // One round pays for the whole burst, however many projectiles dubBullet asks for.
        w.caseAmmo -= 1;
        w.StartCoroutine(Shooting(w));
    }
    // Also reached while reloading, so 0 means ammunition is left, not that a burst began. The
    // call that spends the last round already returns the pause.
    return w.caseAmmo > 0 ? 0.0f : reload;
}

Transform* NextSpawnPoint(Weapon& w) {
    const int count = static_cast<int>(w.bulletSpawnPoint.size());
    if (count == 0) return nullptr;
    w.currSpawnPoint = (w.currSpawnPoint + 1 >= count || w.currSpawnPoint < 0) ? 0 : w.currSpawnPoint + 1;
    return w.bulletSpawnPoint[static_cast<size_t>(w.currSpawnPoint)].Get();
}

// Force 200, distance 50 and speed 20 give 0.5 * 5 * 2 = 5 units of lead. The force is a divisor
// and must not be zero.
glm::vec3 LeadPoint(const glm::vec3& targetPos, const glm::vec3& targetForward, float bulletForce, float distance,
                    float targetSpeed) {
    // Flight time in the units the weapon templates are balanced with: 100 / force per 10 units.
    return targetPos + targetForward * (100.0f / bulletForce) * (distance / 10.0f) * (targetSpeed / 10.0f);
}

}  // namespace WeaponFire
