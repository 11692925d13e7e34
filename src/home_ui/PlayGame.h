#pragma once
// The mode-selection screen: a group of modes (campaign or dungeon), a mode in the group and a
// difficulty; the chosen mode's description and reward preview; buttons that start a new game
// (after the checks of NewGame) or continue the dungeon run in progress.
#include <functional>
#include <string>
#include <vector>

#include "items/ItemRef.h"
#include "modes/ModePlay.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class ButtonNavigationComplexity;
class ButtonNavigationMode;
class CurrencyUI;
class GameInfoManager;
class ItemDatabase;
class ManagerScenes;
class ModePlayManager;
class PanelModePlay;
class PlayerManager;
class RectTransform;

class PlayGame : public Component {
    NW_COMPONENT(PlayGame)
public:
    PlayGame() = default;
    // Out of line: the handled types are complete only in the source file.
    PlayGame(const PlayGame& o);

    static constexpr int kMapScene = 2;

    std::vector<Handle<ButtonNavigationMode>> navigationModesCompany, navigationModesDange, navigationModesPvp;
    std::vector<Handle<ButtonNavigationComplexity>> navigationComplexities;
    Handle<ScrollRect> scrollRectMission;
    Handle<RectTransform> containerPanels;
    // Builds one reward preview card under the preview row (the card template of the builder).
    std::function<CurrencyUI*(RectTransform& container, int index)> prefabCurrency;
    Handle<RectTransform> containerReward;
    Handle<Text> descriptionModes;
    Handle<Button> continueGame;
    Handle<GameObject> ui;

    // The managers it reads and starts games through; the running game's when not set.
    Handle<ModePlayManager> modePlayManager;
    Handle<GameInfoManager> gameInfoManager;
    Handle<ItemDatabase> itemDatabase;
    Handle<PlayerManager> playerManager;
    Handle<ManagerScenes> managerScenes;
    // The hangar, opened when storage is full (the home screen's); logged once when not wired.
    std::function<void()> openHangar;

    bool WantsUpdate() const override { return false; }

    void OpenPlayGameMenu(int globalMode);
    void ClosePlayGameMenu();
    void ChangeNavigation(ButtonNavigationMode& button);
    void ChangeNavigation(ButtonNavigationComplexity& button);
    void UpdateInfo();
    void ClearRewardUI();
    void SetComplexityOpen();
    void NewGame();
    void StartNewGame();
    void ContinueGame();
    void DeleteSaveDange();
    void SetLastPanel();
    void UpdateGraphicsScroll(ScrollRect::MovementType movementType);

    ButtonNavigationComplexity* currentNavigationComplexity() const { return currentNavigationComplexity_.Get(); }
    ButtonNavigationMode* currentNavigationMode() const { return currentNavigationMode_.Get(); }
    // The chosen mode, or nothing.
    ModePlay* CurrentMode() const;
    // True once a start or continue has asked for the next scene: later presses start nothing.
    bool starting() const { return starting_; }

    ModePlayManager* Modes() const;
    GameInfoManager* Run() const;
    ItemDatabase* Database() const;
    PlayerManager* Players() const;

private:
    std::vector<Handle<ButtonNavigationMode>>& Group(int globalMode);
    // `focusOnClose`: the confirmation throws something away, so the keys start on the close control.
    void Message(const std::string& headId, const std::string& textId, std::function<void()> confirm, bool waitClose,
                 bool focusOnClose = false);
    void Load(int buildIndex);
    void Load(const std::string& sceneName);

    int globalMode_ = -1;
    Handle<ButtonNavigationMode> currentNavigationMode_;
    Handle<ButtonNavigationComplexity> currentNavigationComplexity_;
    std::vector<Handle<CurrencyUI>> currencyUIs_;
    bool starting_ = false;
    bool warnedNoHangar_ = false;
};
