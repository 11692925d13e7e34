/*
 * Switches a difficulty button between open and closed and between chosen and not chosen, and
 * leaves the choice itself to the PlayGame menu given in Init.
 */
#include "home_ui/ButtonNavigationComplexity.h"

#include "core/ManagerScenes.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/ButtonNavigationMode.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/PanelModePlay.h"
#include "home_ui/PlayGame.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/ModePlayManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

ButtonNavigationComplexity::ButtonNavigationComplexity(const ButtonNavigationComplexity& o) = default;

void ButtonNavigationComplexity::Init(PlayGame& menu) {
    playMenu = &menu;
}

void ButtonNavigationComplexity::OpenComplexity() {
    gameObject()->SetActive(true);
    // Tells that the difficulty is open, not that it is chosen; Activate and Deactivate handle the
    // latter.
    isActive = true;
}

void ButtonNavigationComplexity::CloseComplexity() {
    gameObject()->SetActive(false);
    isActive = false;
}

void ButtonNavigationComplexity::Activate() {
    ShowChosen(true);
    if (playMenu) playMenu->UpdateInfo();
}

void ButtonNavigationComplexity::Deactivate() {
    ShowChosen(false);
}

void ButtonNavigationComplexity::Press() {
    // The button does not mark itself chosen here; the menu decides, and before Init a press does
    // nothing.
    if (playMenu) playMenu->ChangeNavigation(*this);
}
