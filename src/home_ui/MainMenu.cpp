/*
 * Switches home screens by closing them all, opening the wanted one and lighting its tab. Start
 * runs Init, which fills the currency and player panels and, after a campaign battle, goes
 * straight to mode selection.
 */
#include "home_ui/MainMenu.h"

#include "home_ui/ControllerCurrencyInfoUI.h"
#include "home_ui/ControllerNavigationButtons.h"
#include "home_ui/ControllerPlayerInfoUI.h"
#include "platform/GameObject.h"

void MainMenu::Awake() {
    instance = this;
}

void MainMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenu::Init() {
    if (currecnyInfo) currecnyInfo->InitInfo();
    if (playerInfoUI) playerInfoUI->InitInfo();
    // The panel is restored after OpenPlayGame, since opening with mode 0 would otherwise have the
    // last word.
    if (backFromCampaign && backFromCampaign() && playGame) {
        OpenPlayGame(0);
        if (setLastPanel) setLastPanel();
    }
}

// The order is the one every switch relies on: the hangar saves the inventory on closing, so it
// closes before any other screen opens.
void MainMenu::CloseAll() {
    CloseMainMenu();
    if (hangar) hangar.close();
    if (mission) mission.close();
    if (shop) shop.close();
    if (playGame) playGame.close();
}

void MainMenu::OpenMainMenu() {
    CloseAll();
    if (ui) ui->SetActive(true);
    if (canvasSpec) canvasSpec->SetActive(true);
    LightTab(tabMainMenu);
}

// Does nothing while the menu is hidden, so canvasSpec is switched off only together with a
// visible menu.
void MainMenu::CloseMainMenu() {
    if (ui && ui->activeSelf()) {
        ui->SetActive(false);
        if (canvasSpec) canvasSpec->SetActive(false);
    }
}

// The check comes before CloseAll: a request for an absent screen leaves the current one open.
void MainMenu::OpenHangar() {
    if (!hangar) return;
    CloseAll();
    hangar.open(0);
    LightTab(tabHangar);
}

void MainMenu::OpenShop(int offerStorType) {
    if (!shop) return;
    CloseAll();
    shop.open(offerStorType);
    LightTab(tabShop);
}

void MainMenu::OpenPlayGame(int globalMode) {
    if (!playGame) return;
    CloseAll();
    playGame.open(globalMode);
    LightTab(tabPlayGame);
}

void MainMenu::OpenMission() {
    if (!mission) return;
    CloseAll();
    mission.open(0);
    LightTab(tabMission);
}

void MainMenu::LightTab(int index) {
    if (navigation && index >= 0) navigation->ShowActive(index);
}
