#include "items/Weapon.h"

#include <sstream>

#include <glm/geometric.hpp>

#include "battle/Bullet.h"
#include "battle/ProjectileLibrary.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"

#include "items/ContentFields.h"
#include "items/ItemDatabase.h"
#include "items/PerkItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

// The stat pointers refer to the copy's own fields, never the original's.
Weapon::Weapon(const Weapon& o)
    : Module(o),
      damageType(o.damageType),
      damage(o.damage),
      critRate(o.critRate),
      critDamage(o.critDamage),
      fireError(o.fireError),
      bulletForce(o.bulletForce),
      dubBullet(o.dubBullet),
      dubShootDelay(o.dubShootDelay),
      preFireDelay(o.preFireDelay),
      useRandDubPosition(o.useRandDubPosition),
      bullet(o.bullet) {
    CopyFiring(o);
}

void Weapon::Fields(FieldVisitor& v) {
    Module::Fields(v);
    ContentFields::Enum(v, "damageType", damageType, damageTypeNames);
    v.Record("damage", damage);
    v.Record("critRate", critRate);
    v.Record("critDamage", critDamage);
    v.Record("fireError", fireError);
    v.Float("bulletForce", bulletForce, 0.0f, 100000.0f);
    v.Int("dubBullet", dubBullet, 1, 100);
    v.Float("dubShootDelay", dubShootDelay, 0.0f, 60.0f);
    v.Float("preFireDelay", preFireDelay, 0.0f, 60.0f);
    v.Bool("useRandDubPosition", useRandDubPosition);
    v.Record("bullet", bullet);
}

const char* Weapon::DamageTypeName(DamageType t) {
    const int i = static_cast<int>(t);
    return (i >= 0 && i < 3) ? damageTypeNames[i] : "Kinetick";
}

void Weapon::InitParam() {
    LoadPerkStats();
    textTypeModule = TypeSizeCellName(typeSizeCell);
    iconTypeDamage = std::string("Sprites/TypeDamage/") + DamageTypeName(damageType);
}

std::vector<Param> Weapon::GetParametrUpdate() {
    return {damage, reloadPause, activateRate, critDamage, critRate, caseMax, fireError};
}

void Weapon::LoadPerkStats() {
    allWeaponParams = {&damage, &critDamage, &critRate, &caseMax, &fireError, &reloadPause, &activateRate};
    ItemDatabase* db = ItemDatabase::Current();
    if (!db) return;
    const std::vector<PerkItem*> perks = db->GetPerks(moduleInfo.perks);
    for (Param* p : allWeaponParams)
        for (const PerkItem* perk : perks)
            if (p->statName == perk->perkModCount.statName) p->modCount += perk->perkModCount.modCount;
}

void Weapon::WeaponInfo() {
    auto caseDamage = [&](int l) { return damage.GetStat(l) * caseMax.GetStat(l) * dubBullet; };
    auto perMinute = [&](int l) {
        return reloadPause.GetStat(l) * (damage.GetStat(l) * (60 / activateRate.GetStat(l)) * dubBullet) / 60;
    };
    std::ostringstream out;
    out << "Item name: " << (gameObject() ? gameObject()->name : std::string()) << " rare: " << RarityItemName(rarity)
        << "\n Weapon power index - " << perMinute(50) / 100;
    for (int l : {1, 50, 100})
        out << "\n Damage per case lvl " << l << " - " << caseDamage(l) << "\n Damage per minute lvl " << l << " - "
            << perMinute(l);
    Log::Info(out.str());
}

// ---- Firing in battle --------------------------------------------------------------------------

void Weapon::CopyFiring(const Weapon& o) {
    bulletPrefab = o.bulletPrefab;
    bulletSpawnPoint = o.bulletSpawnPoint;
    currSpawnPoint = o.currSpawnPoint;
    lastTargetPos = o.lastTargetPos;
    target = o.target;
    wpParent = o.wpParent;
    shotSound = o.shotSound;
    stopPlay = o.stopPlay;
    noDubPlay = o.noDubPlay;
    isAttack = o.isAttack;
}

float Weapon::Activate() {
    const int level = moduleInfo.level;
    const float reload = reloadPause.GetStat(level);
    if (!isReloading) {
        if (caseAmmo <= 0) return reload;
        const float rate = activateRate.GetStat(level);
        // Shots are spaced unevenly (±20 %) so that several guns never fire in lockstep.
        timeReloading = rate + engine().random.Range(-rate / 5, rate / 5);
        caseAmmo -= 1;
        StartCoroutine(Shooting());
    }
    return caseAmmo > 0 ? 0.0f : reload;
}

Transform* Weapon::BulletSpawnPoint() {
    const int count = static_cast<int>(bulletSpawnPoint.size());
    if (count == 0) return nullptr;
    currSpawnPoint = (currSpawnPoint + 1 >= count || currSpawnPoint < 0) ? 0 : currSpawnPoint + 1;
    return bulletSpawnPoint[static_cast<size_t>(currSpawnPoint)].Get();
}

float Weapon::EnemyDistance() const {
    if (!target) return 0;
    return glm::distance(transform()->GetPosition(), target->GetPosition());
}

float Weapon::EnemySpeed() const {
    if (!target) return 1;
    const Rigidbody* body = target->gameObject()->GetComponent<Rigidbody>();
    return body ? body->GetSpeed() : 1.0f;
}

glm::vec3 Weapon::LeadPoint(const glm::vec3& targetPos, const glm::vec3& targetForward, float bulletForce,
                            float distance, float targetSpeed) {
    // Flight time in the units the weapon templates are balanced with: 100 / force per 10 units.
    return targetPos + targetForward * (100.0f / bulletForce) * (distance / 10.0f) * (targetSpeed / 10.0f);
}

void Weapon::AimPoint(Transform& point) {
    if (lastTargetPos != glm::vec3(0.0f) && target)
        point.LookAt(LeadPoint(lastTargetPos, target->Forward(), bulletForce, EnemyDistance(), EnemySpeed()));
    else point.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void Weapon::PlayShotSound() {
    AudioSource* sound = shotSound.Get();
    if (sound && (!stopPlay || !sound->isPlaying())) sound->Play();
}

Routine Weapon::Shooting() {
    isReloading = true;
    co_await NextFrame{};
    co_await WaitSeconds{preFireDelay};

    const int level = moduleInfo.level;
    const float dmg = damage.GetStat(level);
    const float critChance = critRate.GetStat(level);
    const float critBonus = critDamage.GetStat(level);
    const float spread = fireError.GetStat(level);
    Random& random = engine().random;
    if (!bulletPrefab) bulletPrefab = ProjectileLibrary::TemplateFor(engine(), *this);

    if (bulletSpawnPoint.empty()) {
        // A content fault (a weapon template without muzzles): nothing to fire from.
        Log::Warning("NotFind spawn point of weapon " + moduleInfo.id);
        co_return;
    }
    Transform* point = BulletSpawnPoint();
    for (int i = 0; i < dubBullet; ++i) {
        if (useRandDubPosition) point = BulletSpawnPoint();
        if (point && bulletPrefab) {
            AimPoint(*point);
            const float ex = random.Range(-spread, spread);
            const float ey = random.Range(-spread, spread);
            const glm::quat rotation = EulerToQuat(point->GetEulerAngles() + glm::vec3(ex, ey, 0.0f));
            GameObject* shot = engine().Instantiate(*bulletPrefab, point->GetPosition(), rotation);
            if (Rigidbody* body = shot->GetComponent<Rigidbody>())
                body->SetVelocity(shot->transform()->Forward() * bulletForce);
            Bullet* projectile = shot->GetComponent<Bullet>();
            if (projectile && projectile->isTraking) projectile->target = target;
            if (!noDubPlay) PlayShotSound();
            const int roll = random.Range(0, 100);
            if (projectile) {
                const bool crit = critChance > static_cast<float>(roll);
                projectile->damage = crit ? dmg + dmg * critBonus / 100 : dmg;
                projectile->isCrit = crit;
                projectile->damageType = damageType;
                projectile->master = wpParent;
            }
        }
        co_await WaitSeconds{dubShootDelay};
    }
    if (noDubPlay) PlayShotSound();
}
