#pragma once
// A perk definition: a random bonus rolled onto new weapons and devices that raises the
// percentage modifier of one stat.
#include <string>

#include "core/PerkInfo.h"
#include "items/IControllerID.h"
#include "items/Param.h"
#include "platform/Component.h"

class PerkItem : public Component, public IControllerID {
    NW_COMPONENT(PerkItem)
public:
    enum class Perk { None = 0, FireAmmo = 1, CorrosionAmmo = 2, StunAmmo = 3, KillReload = 4 };

    PerkInfo perkInfo;
    std::string namePerk, descriptionPerk;
    Param perkModCount;
    // Carried by the definitions for later effects; the roll and the stat bonus ignore them.
    bool isUnique = false;
    Perk addPerk = Perk::None;
    float chance = 0;

    bool WantsUpdate() const override { return false; }
    static constexpr const char* perkNames[5] = {"None", "FireAmmo", "CorrosionAmmo", "StunAmmo", "KillReload"};

    void InitId() override;
    void GetId() override;
    // The configured fields of the template, in file order.
    void Fields(FieldVisitor& v);
};
