#include "items/Param.h"

#include <cstdint>

#include "items/ContentFields.h"

const char* const Param::statNames[statNameCount] = {
    "Damage",   "Shield",     "Armor",       "Hull",       "FireError", "CaseMax",  "ReloadPause", "ActivateRate",
    "CritRate", "CritDamage", "ShieldRegen", "ArmorRegen", "ShieldDef", "ArmorDef", "HullDef",     "AllDef"};

const char* Param::StatNameText(StatName s) {
    const int i = static_cast<int>(s);
    return (i >= 0 && i < statNameCount) ? statNames[i] : "Damage";
}

void Param::Fields(FieldVisitor& v) {
    ContentFields::Enum(v, "statName", statName, statNames);
    v.Float("statCount", statCount, -1.0e6f, 1.0e6f);
    v.Float("levelModify", levelModify, -100.0f, 100.0f);
    v.Float("modCount", modCount, -1000.0f, 1000.0f);
    v.String("nameID", nameID);
}

float Param::GetStat(int level) const {
    // Durability and damage grow with the square of the level, everything else linearly. The
    // square is taken in integers (as the balance tables were computed) and only then made a
    // float; a 64-bit product keeps absurd levels from wrapping before the conversion.
    const bool squared = statName == StatName::Damage || statName == StatName::Shield || statName == StatName::Armor ||
                         statName == StatName::Hull;
    const int64_t f = squared ? static_cast<int64_t>(level) * level : level;
    const float factor = static_cast<float>(f);
    // Every step is rounded to single precision in this exact order (separate statements, no
    // fused multiply-add), so the figures match the balance sheets to the last bit.
    const float c = (statCount * levelModify) * factor;
    const float a = statCount + c;
    const float b = (statCount * modCount) / 100.0f;
    const float d = (modCount * c) / 100.0f;
    const float ab = a + b;
    return ab + d;
}
