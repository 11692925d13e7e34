#pragma once
// A weapon module: damage type and the levelled damage, crit and spread stats, raised by the
// perks rolled onto it. Firing itself belongs to the battle code.
#include <vector>

#include <glm/vec3.hpp>

#include "items/BulletInfo.h"
#include "items/Module.h"
#include "platform/Fresh.h"
#include "platform/Object.h"

class AudioSource;
class GameObject;
class Transform;

class Weapon : public Module {
    NW_COMPONENT(Weapon)
public:
    enum class DamageType { Kinetick = 0, Thermo = 1, Electro = 2 };
    static const char* DamageTypeName(DamageType t);

    Weapon() {
        typeModule = TypeModules::Active;
        damage = {Param::StatName::Damage, 10, 0.1f, 0, "id_stat_damage"};
    }
    Weapon(const Weapon& o);

    DamageType damageType = DamageType::Kinetick;
    Param damage;
    Param critRate{Param::StatName::CritRate, 5, 0, 0, "id_stat_critRate"};
    Param critDamage{Param::StatName::CritDamage, 50, 0, 0, "id_stat_critDamage"};
    Param fireError{Param::StatName::FireError, 1, 0, 0, "id_stat_fireError"};
    // Fire pattern, read by the battle code: launch speed, projectiles per burst, seconds between
    // them and before the first, and whether a burst walks through the spawn points.
    float bulletForce = 140;
    int dubBullet = 1;
    float dubShootDelay = 0;
    float preFireDelay = 0;
    bool useRandDubPosition = false;
    BulletInfo bullet;

    static constexpr const char* damageTypeNames[3] = {"Kinetick", "Thermo", "Electro"};

    void Fields(FieldVisitor& v) override;
    void InitParam() override;
    std::vector<Param> GetParametrUpdate() override;
    // Applies the perks of the record to this weapon's own stat copies; runs once per live item.
    void LoadPerkStats();
    // Authoring aid: writes the weapon's power figures to the developer log.
    void WeaponInfo();

private:
    // Points at this weapon's own stats, so a copy starts without them (InitParam fills them).
    Fresh<std::vector<Param*>> allWeaponParams;

    // ---- Firing state, used by battle/WeaponFiring -------------------------------------------
    // Bursts from the spawn points toward the target fed by the targeting side (or by the enemy
    // AI), with a lead on the target's motion, a random spread and a critical roll per shot.
public:
    // The projectile template; when none is set the battle's projectile library supplies the
    // one made for this weapon's id.
    Handle<GameObject> bulletPrefab;
    std::vector<Handle<Transform>> bulletSpawnPoint;
    int currSpawnPoint = 0;
    // The zero vector means "no target" (so a target standing exactly at the origin reads as none).
    glm::vec3 lastTargetPos{0.0f};
    Handle<Transform> target;
    // The firing ship; projectiles carry it as their owner.
    Handle<Transform> wpParent;
    Handle<AudioSource> shotSound;
    // stopPlay: never restart a shot sound that is still playing; noDubPlay: play it once per
    // burst, at its end, instead of once per projectile.
    bool stopPlay = false;
    bool noDubPlay = false;
    bool isAttack = false;

    // Fires through the world's ModuleActions, which the battle code wires (battle/WeaponFiring).
    float Activate() override;
};
