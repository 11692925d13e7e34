/*
 * Reads a weapon's configured fields, applies its perks and hands firing over to the battle code.
 * InitParam is the entry for a live item: it runs LoadPerkStats, which adds the recorded perks to
 * the weapon's own stats, then sets the display texts.
 */
#include "items/Weapon.h"

#include <sstream>

#include <glm/geometric.hpp>

#include "items/ContentFields.h"
#include "items/ItemDatabase.h"
#include "items/ModuleActions.h"
#include "items/PerkItem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

// Copies the stats with the perk bonuses already in them.
Weapon::Weapon(const Weapon&) = default;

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
    // A value outside the three names falls back to the first, which keeps the icon path in
    // InitParam well formed.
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
    // Filled before the database check, so the pointers are set even when no perks can be looked
    // up.
    allWeaponParams.value = {&damage, &critDamage, &critRate, &caseMax, &fireError, &reloadPause, &activateRate};
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return;
    const std::vector<PerkItem*> perks = db->GetPerks(moduleInfo.perks);
    // Perks add to modCount and leave statCount alone. Two perks of 3 and 4 on the same stat add
    // 7, and because this accumulates, a second run would add them again.
    for (Param* p : allWeaponParams.value)
        for (const PerkItem* perk : perks)
            if (p->statName == perk->perkModCount.statName) p->modCount += perk->perkModCount.modCount;
}

void Weapon::WeaponInfo() {
    // Damage of one full case: 10 damage, a case of 30 and bursts of 2 give 600.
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

// Firing itself is battle code (battle/WeaponFiring).
float Weapon::Activate() {
    return engine().Service<ModuleActions>().fireWeapon(*this);
}
