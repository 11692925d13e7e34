#pragma once
// The home scene's main menu: it switches between the home screens (the menu itself, hangar,
// shop, missions, mode selection) so that at most one is open, and its presence tells the home
// scene from the others. Screens that other features build are plugged in as open/close pairs
// where the scene is built; one that is not part of the game yet is simply absent.
#include <functional>
#include <string>

#include "home_ui/ControllerCurrencyInfoUI.h"
#include "home_ui/ControllerNavigationButtons.h"
#include "home_ui/ControllerPlayerInfoUI.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class MainMenu : public Component {
    NW_COMPONENT(MainMenu)
public:
    // A home screen built elsewhere: how to open it (with its argument, when it takes one) and
    // how to close it. Both empty while that screen does not exist.
    struct Screen {
        std::function<void(int)> open;
        std::function<void()> close;
        explicit operator bool() const { return open && close; }
    };

    static inline MainMenu* instance = nullptr;

    Handle<GameObject> ui;
    Handle<GameObject> canvasSpec;
    Screen hangar;
    Screen mission;
    Screen playGame;
    Screen shop;
    Handle<ControllerCurrencyInfoUI> currecnyInfo;
    Handle<ControllerPlayerInfoUI> playerInfoUI;
    // The tab bar, so that a screen opened from elsewhere (the upgrade window's shop button, a
    // campaign battle coming home) also lights its tab.
    Handle<ControllerNavigationButtons> navigation;
    // Whether the player came back from a campaign battle (an open battle record naming a
    // campaign); wired by the scene, which knows the run state.
    std::function<bool()> backFromCampaign;
    // Returns the mode selection to the panel last played; wired with the mode selection.
    std::function<void()> setLastPanel;

    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void Init();
    void CloseAll();
    void OpenMainMenu();
    void CloseMainMenu();
    void OpenHangar();
    void OpenShop(int offerStorType);
    void OpenPlayGame(int globalMode);
    void OpenMission();

    // The tab index of each screen in the tab bar, or -1 while it has none.
    int tabMainMenu = -1, tabHangar = -1, tabShop = -1, tabPlayGame = -1, tabMission = -1;

private:
    void LightTab(int index);
};
