/*
 * Hands the modules to the buttons by index and the ship to the health display.
 */
#include "battle_ui/ShipUI.h"

#include "battle/HpSystem.h"
#include "battle_ui/HpSystemPlayerUI.h"

void ShipUI::Init(const std::vector<Handle<Module>>& usedModules, HpSystem& hpSystem) {
    InitActiveModelsButtons(usedModules);
    if (HpSystemPlayerUI* bars = hpSystemUI.Get()) bars->Init(hpSystem);
}

void ShipUI::InitActiveModelsButtons(const std::vector<Handle<Module>>& usedModules) {
    for (size_t i = 0; i < activeModelButtons.size(); ++i) {
        ActiveModelButton* button = activeModelButtons[i].Get();
        if (!button) continue;
        // An empty handle inside the list locks its own button, so the modules after it keep their
        // places.
        if (i < usedModules.size() && usedModules[i]) button->Init(usedModules[i].Get());
        else button->Lock();
    }
}
