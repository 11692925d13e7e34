#pragma once
// The player's battle interface as the battle controller sees it: the module buttons, the
// health display, the locked enemy's panel, the speed display and the interface root that is
// hidden when the battle ends.
#include <vector>

#include "battle/ActiveModelButton.h"
#include "battle/HpSystem.h"
#include "battle_ui/HpSystemEnemyUI.h"
#include "battle_ui/HpSystemPlayerUI.h"
#include "battle_ui/SpeedShipUI.h"
#include "items/Module.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class ShipUI : public Component {
    NW_COMPONENT(ShipUI)
public:
    std::vector<Handle<ActiveModelButton>> activeModelButtons;
    Handle<HpSystemPlayerUI> hpSystemUI;
    Handle<::HpSystemEnemyUI> HpSystemEnemyUI;
    Handle<SpeedShipUI> speedUI;
    Handle<GameObject> ui;

    bool WantsUpdate() const override { return false; }

    // The buttons, then the health display.
    void Init(const std::vector<Handle<Module>>& usedModules, HpSystem& hpSystem);
    // Button i serves module i while both last; the other buttons are locked, modules beyond the
    // buttons get none.
    void InitActiveModelsButtons(const std::vector<Handle<Module>>& usedModules);
};
