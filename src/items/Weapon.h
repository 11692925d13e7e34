#pragma once
// A weapon module: damage type and the levelled damage, crit and spread stats, raised by the
// perks rolled onto it. Firing itself belongs to the battle code.
#include <vector>

#include "items/BulletInfo.h"
#include "items/Module.h"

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
    std::vector<Param*> allWeaponParams;
};
