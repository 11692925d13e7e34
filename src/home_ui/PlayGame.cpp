/*
 * The choice is layered: a group of modes, a panel within it, and a difficulty beside them.
 * CurrentMode reads the mode through the group each time, so no second copy can go stale. The
 * first OpenPlayGameMenu wires the group and difficulty buttons to this screen and picks the first
 * of each. NewGame checks the choice and may leave the rest to a message window, whose
 * confirmation comes back through DeleteSaveDange or StartNewGame. StartNewGame fills the run
 * state before Load asks for the scene, and the flag set in Load blocks further starts.
 */
#include "home_ui/PlayGame.h"

#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "dungeon/EnemyList.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "home_ui/ButtonNavigationComplexity.h"
#include "home_ui/ButtonNavigationMode.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/PanelModePlay.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowTweens.h"
#include "items/ItemDatabase.h"
#include "items/Module.h"
#include "items/PlayerManager.h"
#include "modes/ModePlayManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

PlayGame::PlayGame(const PlayGame& o) = default;

// This lookup and the three below prefer the handle set on the screen, then fall back to the
// running game's manager. They give null when neither exists, so callers have to check.
ModePlayManager* PlayGame::Modes() const {
    if (modePlayManager) return modePlayManager.Get();
    Manager* m = Manager::instance;
    return m ? m->modePlayManager.Get() : nullptr;
}
GameInfoManager* PlayGame::Run() const {
    if (gameInfoManager) return gameInfoManager.Get();
    Manager* m = Manager::instance;
    return m ? m->gameInfoManager.Get() : nullptr;
}
ItemDatabase* PlayGame::Database() const {
    if (itemDatabase) return itemDatabase.Get();
    Manager* m = Manager::instance;
    return m ? m->itemDatabase.Get() : nullptr;
}
PlayerManager* PlayGame::Players() const {
    if (playerManager) return playerManager.Get();
    Manager* m = Manager::instance;
    return m ? m->playerManager.Get() : nullptr;
}

// Any number other than 1 or 2 gives the campaign list. The list is returned by reference, so
// callers work on the screen's own buttons.
std::vector<Handle<ButtonNavigationMode>>& PlayGame::Group(int globalMode) {
    if (globalMode == 1) return navigationModesDange;
    if (globalMode == 2) return navigationModesPvp;
    return navigationModesCompany;
}

// Null when no group is current, the group has no chosen panel, or the panel has no mode.
ModePlay* PlayGame::CurrentMode() const {
    ButtonNavigationMode* group = currentNavigationMode_.Get();
    PanelModePlay* panel = group ? group->currentPanel() : nullptr;
    return panel ? panel->mode.Get() : nullptr;
}

void PlayGame::OpenPlayGameMenu(int globalMode) {
    GameInfoManager* run = Run();
    if (continueGame) continueGame->interactable = run && run->dangeInfo.isCreating;
    // An unknown group number falls back to 0, the campaign.
    globalMode_ = globalMode < 0 || globalMode > 2 ? 0 : globalMode;
    for (int g = 0; g < 3; ++g)
        if (g != globalMode_)
            for (auto& b : Group(g))
                if (b && b->panelObject) b->panelObject->SetActive(false);
    std::vector<Handle<ButtonNavigationMode>>& group = Group(globalMode_);
    // Buttons are wired while no group is current, normally just on the first opening. The current
    // difficulty and group are set before the groups' Init, because that call receives this screen
    // and can already ask for them. If the opened group's list is empty, no group becomes current
    // here and the next opening wires the buttons again.
    if (!currentNavigationMode_) {
        for (auto& c : navigationComplexities)
            if (c) c->Init(*this);
        if (!navigationComplexities.empty()) currentNavigationComplexity_ = navigationComplexities.front();
        if (!group.empty()) currentNavigationMode_ = group.front();
        for (int g = 0; g < 3; ++g)
            for (auto& b : Group(g))
                if (b) b->Init(*this);
    }
    // A group without any mode panels keeps its button hidden.
    for (auto& b : group)
        if (b && b->panelObject) b->panelObject->SetActive(!b->panelModes().empty());
    // Does nothing if the front group is already current, as on the first opening. The Activate
    // calls below therefore still have to run to bring the screen up to date each time it opens.
    if (!group.empty() && group.front()) ChangeNavigation(*group.front());
    if (ButtonNavigationComplexity* c = currentNavigationComplexity_.Get()) c->Activate();
    if (ButtonNavigationMode* b = currentNavigationMode_.Get()) b->Activate();
    if (ui) ui->SetActive(true);
}

void PlayGame::ClosePlayGameMenu() {
    if (ui && ui->activeSelf()) ui->SetActive(false);
}

void PlayGame::ChangeNavigation(ButtonNavigationMode& button) {
    if (currentNavigationMode_.Get() == &button) return;
    // The old group is switched off before the new one becomes current, so its Deactivate still
    // sees itself as the chosen one.
    if (ButtonNavigationMode* previous = currentNavigationMode_.Get()) previous->Deactivate();
    currentNavigationMode_ = &button;
    // Another group's list starts at its top: the offset left by the last one (the campaign
    // scrolled to its last battle) would leave a short list out of sight.
    if (RectTransform* content = containerPanels.Get()) content->anchoredPosition.y = 0;
    button.Activate();
}

void PlayGame::ChangeNavigation(ButtonNavigationComplexity& button) {
    // A difficulty whose isActive is false cannot be chosen, and pressing the current one again
    // changes nothing.
    if (currentNavigationComplexity_.Get() == &button || !button.isActive) return;
    if (ButtonNavigationComplexity* previous = currentNavigationComplexity_.Get()) previous->Deactivate();
    currentNavigationComplexity_ = &button;
    button.Activate();
}

void PlayGame::SetComplexityOpen() {
    ModePlay* mode = CurrentMode();
    // Difficulties open from the front of the list: a count of 2 opens indexes 0 and 1 and closes
    // the rest. Without a mode the count is 0, so all of them close.
    const int open = mode ? ModePlay::OpenComplexities(mode->Stage()) : 0;
    for (size_t i = 0; i < navigationComplexities.size(); ++i)
        if (ButtonNavigationComplexity* c = navigationComplexities[i].Get()) {
            if (static_cast<int>(i) < open) c->OpenComplexity();
            else c->CloseComplexity();
        }
}

void PlayGame::ClearRewardUI() {
    // The previews' live items go with their cards.
    std::vector<ItemRef> items;
    for (auto& card : currencyUIs_)
        if (card) {
            // The item is taken from the card before the card is destroyed, because the list is
            // still needed for the discard below.
            items.push_back(card->item());
            engine().Destroy(card->gameObject());
        }
    currencyUIs_.clear();
    DiscardLiveItems(engine(), items);
}

void PlayGame::UpdateInfo() {
    ModePlay* mode = CurrentMode();
    ButtonNavigationComplexity* complexity = currentNavigationComplexity_.Get();
    // Old cards go before any early return, so a missing mode or difficulty never leaves another
    // mode's reward on screen.
    ClearRewardUI();
    if (!currentNavigationMode_ || !mode) {
        if (descriptionModes) LocalizationText::Bind(*descriptionModes, "");
        return;
    }
    if (descriptionModes) LocalizationText::Bind(*descriptionModes, mode->descriptionMode);
    if (!complexity || !containerReward || !prefabCurrency) return;
    std::vector<ItemRef> preview = mode->GetPrevieReward(static_cast<int>(complexity->levelComplexity));
    for (size_t i = 0; i < preview.size(); ++i) {
        CurrencyUI* card = prefabCurrency(*containerReward, static_cast<int>(i));
        // A card that could not be built is skipped; the index still advances, so later cards keep
        // their own positions.
        if (!card) continue;
        card->Init(preview[i], true, false);
        currencyUIs_.emplace_back(card);
    }
}

void PlayGame::Message(const std::string& headId, const std::string& textId, std::function<void()> confirm,
                       bool waitClose, bool focusOnClose) {
    // With no message window the question is only logged and the confirmation never runs, so
    // nothing is started or deleted without an answer.
    if (WindowMessage* w = WindowMessage::instance) {
        w->OpenMessage(std::move(confirm), LocalizationManager::GetText(headId), LocalizationManager::GetText(textId),
                       waitClose, {}, false);
        if (focusOnClose) w->FocusOnClose();
        return;
    }
    Log::Warning("PlayGame: no message window to ask \"" + headId + "\"");
}

// The checks run in a fixed order: a valid choice, the needed managers, storage space, a dungeon
// run in progress, then the ship's modules. Each failed check ends the call, and at most one
// message is opened per call.
void PlayGame::NewGame() {
    if (starting_) return;
    ModePlay* mode = CurrentMode();
    ButtonNavigationComplexity* complexity = currentNavigationComplexity_.Get();
    // Nothing chosen, a locked mode or a closed difficulty start nothing.
    if (!mode || !complexity) return;
    const int d = static_cast<int>(complexity->levelComplexity);
    // The difficulty is a zero-based index compared with a count: with 2 open, 0 and 1 pass and 2
    // is refused.
    if (mode->Stage() <= ModePlay::ModeStage::Close || d >= ModePlay::OpenComplexities(mode->Stage())) return;

    ItemDatabase* db = Database();
    PlayerManager* players = Players();
    GameInfoManager* run = Run();
    if (!db || !players || !players->player || !run) {
        Log::Error("PlayGame: no item database, profile or run state to start a game with");
        return;
    }
    // The window may call back after this screen is gone, so the callbacks hold a handle and test
    // it rather than capturing the raw pointer.
    Handle<PlayGame> self(this);
    // Storage filled exactly to its limit still passes: with 40 cells, 40 items may start a game
    // and 41 may not.
    if (static_cast<int>(db->GetPlayerIsShowItems(true).size()) > players->player->countCellsHome) {
        Message(
            "id_error_inventory_name", "id_error_inventory_description",
            [self] {
                if (!self) return;
                if (self->openHangar) self->openHangar();
                else if (!self->warnedNoHangar_) {
                    self->warnedNoHangar_ = true;
                    Log::Warning("PlayGame: no hangar to open for a full storage");
                }
            },
            false);
        return;
    }
    // Only a new dungeon run has to replace the saved one, so modes of other types go on without
    // asking.
    if (run->dangeInfo.isCreating && mode->modeType == ModePlay::ModeType::Dange) {
        Message(
            "id_error_save_name", "id_error_save_description",
            [self] {
                if (self) self->DeleteSaveDange();
            },
            true, true);
        return;
    }
    // A ship with at least one active module starts straight away. A ship that is not found, or
    // has none, leads to the question below, and the player may still go ahead.
    const ShipInfo* ship = players->GetInfoShip(players->player->idShipHangar);
    if (ship && !ship->activeModules.empty()) {
        StartNewGame();
        return;
    }
    Message(
        "id_error_active_module_name", "id_error_active_module_description",
        [self] {
            if (self) self->StartNewGame();
        },
        false);
}

// Reads the choice and the run state again instead of taking them from NewGame, because it may be
// called from a message window some time after the checks.
void PlayGame::StartNewGame() {
    if (starting_) return;
    ModePlay* mode = CurrentMode();
    ButtonNavigationComplexity* complexity = currentNavigationComplexity_.Get();
    GameInfoManager* run = Run();
    if (!mode || !complexity || !run) return;
    const int d = static_cast<int>(complexity->levelComplexity);
    ModePlayParam* param = mode->Param(d);
    if (!param) return;
    // A copy, since the list is moved into the run state below and the mode has to keep its own.
    std::vector<ModePlayOpen> open = *mode->GetNextOpenMode(d);
    if (auto* dange = dynamic_cast<ModePlayDange*>(mode)) {
        // A run that could not be made leaves no record to load the map on.
        run->dangeInfo.isCreating = false;
        // Success is read back from isCreating, which was cleared just above: if it is still false
        // after this call, no run was made and the map is not loaded.
        run->CreateNewDange(dange->structureDanges[d], param->levelEnemy, std::move(open));
        if (!run->dangeInfo.isCreating) {
            Log::Error("PlayGame: the run of " + mode->Id() + " could not be created");
            return;
        }
        Load(kMapScene);
        return;
    }
    auto* fast = dynamic_cast<ModePlayFast*>(mode);
    if (!fast) return;
    const std::string scene = fast->GetRandomSceneBattle();
    // The scene is settled before the reward is drawn, so a mode without one stops here with
    // nothing taken from the reward.
    if (scene.empty()) {
        Log::Error("PlayGame: " + mode->Id() + " names no battle scene");
        return;
    }
    std::vector<ItemRef> reward;
    if (param->reward) {
        // GetReward leaves its result in dropedList. The items are copied out for the battle and
        // the list is emptied, so they do not stay behind in the mode's shared reward object.
        param->reward->GetReward();
        reward = param->reward->dropedList;
        param->reward->dropedList.clear();
    }
    std::vector<ShipEnemesInBattle> enemes;
    // A group whose prefab is not an EnemyList is still passed on with its count, but with an
    // empty handle.
    for (const ModeEnemyGroup& g : fast->modePlayParams[d].enemes)
        enemes.push_back({g.count, Handle<EnemyList>(dynamic_cast<EnemyList*>(g.enemyPrefabs.Get()))});
    run->CreateBattleInCompany(std::move(enemes), param->levelEnemy, std::move(reward), mode->Id(), std::move(open));
    Load(scene);
}

// Needs only a run in progress: the storage and module checks of NewGame do not apply, and the
// choice on screen is ignored.
void PlayGame::ContinueGame() {
    GameInfoManager* run = Run();
    if (starting_ || !run || !run->dangeInfo.isCreating) return;
    Load(kMapScene);
}

// The confirmed answer to the saved-run question. It goes back through NewGame rather than
// straight to StartNewGame, so the module question is still asked when it applies.
void PlayGame::DeleteSaveDange() {
    if (GameInfoManager* run = Run()) run->DeleteGameInfo();
    if (continueGame) continueGame->interactable = false;
    NewGame();
}

// Returns the campaign list to the mode of the last battle, found by its id. Without battle
// information or an id the screen stays as it is, and the first matching panel ends the search.
void PlayGame::SetLastPanel() {
    GameInfoManager* run = Run();
    if (!run || !run->battleInfo || run->battleInfo->idCompany.empty()) return;
    const std::string& id = run->battleInfo->idCompany;
    for (auto& b : navigationModesCompany) {
        if (!b) continue;
        for (auto& p : b->panelModes()) {
            if (!p || !p->mode || p->mode->Id() != id) continue;
            // The group is switched first, because that resets the list's offset to the top; the
            // scroll target is worked out afterwards.
            ChangeNavigation(*b);
            b->ChangeNavigationPanels(p.Get());
            // Clamped while the list glides to its target, then elastic again once the tween
            // completes.
            UpdateGraphicsScroll(ScrollRect::MovementType::Clamped);
            RectTransform* content = containerPanels.Get();
            auto* panelRect = p->gameObject()->GetComponent<RectTransform>();
            if (content && panelRect) {
                // Panels hang from the top of the list: moving the list up by the panel's depth
                // brings it to the top of the view.
                glm::vec2 target = content->anchoredPosition;
                // For a panel at y = -500 with a height of 100, the target is 500 - 50 = 450: half
                // the height leads from the panel's middle to its top edge.
                target.y = -panelRect->anchoredPosition.y - panelRect->sizeDelta.y * 0.5f;
                Handle<PlayGame> self(this);
                UiTween::AnchorPos(*content, target, 0.5f).OnComplete([self] {
                    if (self) self->UpdateGraphicsScroll(ScrollRect::MovementType::Elastic);
                });
            }
            return;
        }
    }
}

void PlayGame::UpdateGraphicsScroll(ScrollRect::MovementType movementType) {
    ScrollRect* scroll = scrollRectMission.Get();
    if (!scroll) return;
    // Only a position below 0 is corrected; any other is left alone, so changing the movement type
    // does not otherwise move the list.
    if (scroll->verticalNormalizedPosition() < 0) scroll->SetVerticalNormalizedPosition(0);
    scroll->movementType = movementType;
}

void PlayGame::Load(int buildIndex) {
    // Set before the switch is asked for, so a second press while the scene loads is turned away
    // by NewGame, StartNewGame and ContinueGame.
    starting_ = true;
    ManagerScenes* scenes =
        managerScenes ? managerScenes.Get() : (Manager::instance ? Manager::instance->managerScenes.Get() : nullptr);
    if (scenes) scenes->LoadScene(buildIndex);
    else Log::Error("PlayGame: no scene switcher to load scene " + std::to_string(buildIndex));
}

// Works like the overload above, for battle scenes, which are known by name rather than by build
// index.
void PlayGame::Load(const std::string& sceneName) {
    starting_ = true;
    ManagerScenes* scenes =
        managerScenes ? managerScenes.Get() : (Manager::instance ? Manager::instance->managerScenes.Get() : nullptr);
    if (scenes) scenes->LoadScene(sceneName);
    else Log::Error("PlayGame: no scene switcher to load " + sceneName);
}
