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
#include "platform/ui/UiTween.h"

ButtonNavigationComplexity::ButtonNavigationComplexity(const ButtonNavigationComplexity& o) = default;

void ButtonNavigationComplexity::Init(PlayGame& menu) {
    playMenu = &menu;
}

void ButtonNavigationComplexity::OpenComplexity() {
    gameObject()->SetActive(true);
    isActive = true;
}

void ButtonNavigationComplexity::CloseComplexity() {
    gameObject()->SetActive(false);
    isActive = false;
}

void ButtonNavigationComplexity::Activate() {
    if (back) UiTween::Fill(*back, 1, 0.3f);
    if (icon) icon->color = colorBlackRed;
    if (backProgress) backProgress->color = colorBlackRed;
    if (text) text->color = colorOrange;
    if (rightLine) rightLine->gameObject()->SetActive(true);
    if (playMenu) playMenu->UpdateInfo();
}

void ButtonNavigationComplexity::Deactivate() {
    if (back) UiTween::Fill(*back, 0, 0.3f);
    if (icon) icon->color = colorGray;
    if (backProgress) backProgress->color = colorGray;
    if (text) text->color = colorGray;
    if (rightLine) rightLine->gameObject()->SetActive(false);
}

void ButtonNavigationComplexity::Press() {
    if (playMenu) playMenu->ChangeNavigation(*this);
}
