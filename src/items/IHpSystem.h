#pragma once
// What ship fitting needs from a ship's damage model: the levelled maxima, the current layer
// values, regeneration and resistances. The battle's damage model implements it.
#include "items/Param.h"

class IHpSystem {
public:
    virtual ~IHpSystem() = default;
    virtual int& LevelStats() = 0;
    virtual Param& ShieldMax() = 0;
    virtual Param& ArmorMax() = 0;
    virtual Param& HullMax() = 0;
    virtual float& ShieldValue() = 0;
    virtual float& ArmorValue() = 0;
    virtual float& HullValue() = 0;
    virtual float& ShieldRegen() = 0;
    virtual float& ArmorRegen() = 0;
    virtual float& ShieldRes() = 0;
    virtual float& ArmorRes() = 0;
    virtual float& HullRes() = 0;
    virtual float& AllRes() = 0;
    virtual void Heal(float shield, float armor, float hull) = 0;
};
