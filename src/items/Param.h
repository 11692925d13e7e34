#pragma once
// A levelled stat of an item or perk: its base value, its growth per level and a percentage
// modifier. GetStat is the one formula by which every levelled value of the game is computed.
#include <string>

#include "core/FieldVisitor.h"

class Param {
public:
    enum class StatName {
        Damage = 0,
        Shield = 1,
        Armor = 2,
        Hull = 3,
        FireError = 4,
        CaseMax = 5,
        ReloadPause = 6,
        ActivateRate = 7,
        CritRate = 8,
        CritDamage = 9,
        ShieldRegen = 10,
        ArmorRegen = 11,
        ShieldDef = 12,
        ArmorDef = 13,
        HullDef = 14,
        AllDef = 15,
    };
    static constexpr int statNameCount = 16;
    static const char* StatNameText(StatName s);
    static const char* const statNames[statNameCount];

    StatName statName = StatName::Damage;
    float statCount = 0;
    float levelModify = 0;
    float modCount = 0;
    std::string nameID;

    float GetStat(int level) const;

    // Content and record field list; a stat's name is written by member name in content.
    void Fields(FieldVisitor& v);
};
