/*
 * Builds the mode panels of one group and keeps track of the chosen one in currentPanel_. Init
 * fills the list, and ChangeNavigationPanels is the one place where the choice moves, followed by
 * a refresh of the menu's difficulties and info. Activate and Deactivate show or hide the whole
 * group.
 */
#include "home_ui/ButtonNavigationMode.h"

#include "core/ManagerScenes.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/ButtonNavigationComplexity.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/PanelModePlay.h"
#include "home_ui/PlayGame.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/ModePlayManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

ButtonNavigationMode::ButtonNavigationMode(const ButtonNavigationMode& o) = default;

void ButtonNavigationMode::Init(PlayGame& menu) {
    playMenu = &menu;
    // Starting from an empty list makes the panel indexes begin at 0 again.
    panelModes_.clear();
    InitPanels();
}

void ButtonNavigationMode::InitPanels() {
    ModePlayManager* modes = playMenu ? playMenu->Modes() : nullptr;
    RectTransform* container = playMenu ? playMenu->containerPanels.Get() : nullptr;
    if (!modes || !container || !prefabPanelMode) return;
    for (ModePlay* m : modes->GetModes(modeType)) {
        // Invisible modes get no panel and use up no index, so the panels stay numbered without
        // gaps.
        if (m->Stage() == ModePlay::ModeStage::Invis) continue;
        PanelModePlay* panel = prefabPanelMode(*container, static_cast<int>(panelModes_.size()));
        if (!panel) continue;
        // Named after its mode, so scenarios and tests find it.
        panel->gameObject()->name = "Panel_" + m->Id();
        panel->Init(*m, *this);
        panelModes_.emplace_back(panel);
    }
    if (!panelModes_.empty()) ChangeNavigationPanels(panelModes_.front().Get());
}

void ButtonNavigationMode::Activate() {
    ShowChosen(true);
    for (auto& b : startButtons)
        if (b) b->SetActive(true);
    for (auto& p : panelModes_)
        if (p) p->gameObject()->SetActive(true);
    // Choosing the group again goes back to its first panel, whichever was chosen before.
    if (!panelModes_.empty()) ChangeNavigationPanels(panelModes_.front().Get());
    if (playMenu) playMenu->UpdateInfo();
}

void ButtonNavigationMode::Deactivate() {
    ShowChosen(false);
    for (auto& b : startButtons)
        if (b) b->SetActive(false);
    for (auto& p : panelModes_)
        if (p) p->gameObject()->SetActive(false);
}

void ButtonNavigationMode::ChangeNavigationPanels(PanelModePlay* panel) {
    if (!panel) return;
    // The old panel is switched off before the new one is switched on; when both are the same
    // panel, the reverse order would leave it off.
    if (PanelModePlay* previous = currentPanel_.Get()) previous->Deactivate();
    panel->Activate();
    currentPanel_ = panel;
    if (!playMenu) return;
    // Comes after currentPanel_ is set, so a menu that asks for currentPanel() gets the new panel.
    // The choice of difficulty then returns to the first button.
    playMenu->SetComplexityOpen();
    if (!playMenu->navigationComplexities.empty() && playMenu->navigationComplexities.front())
        playMenu->ChangeNavigation(*playMenu->navigationComplexities.front());
    playMenu->UpdateInfo();
}

void ButtonNavigationMode::Press() {
    if (playMenu) playMenu->ChangeNavigation(*this);
}
