#pragma once
// The global manager: the one object that lives for the whole process with every long-lived
// manager, and the fixed order in which all saved state is loaded at start-up. Everything else
// reaches shared state through Manager::instance. It holds the run's manager, so it sits in the
// run's layer (dungeon): everything below reaches what it needs through its own handles.
#include <string>

#include "core/EventManager.h"
#include "core/ManagerScenes.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "dungeon/GameInfoManager.h"
#include "items/ItemDatabase.h"
#include "items/OfferStorManager.h"
#include "items/PlayerManager.h"
#include "modes/MissionManager.h"
#include "modes/ModePlayManager.h"
#include "platform/Component.h"

class Manager : public Component {
    NW_COMPONENT(Manager)
public:
    static inline Manager* instance = nullptr;

    // Set by the preload scene's configuration; Manager creates none of them. Their objects sit
    // under Manager's object and survive scene changes with it. A manager whose class is not part
    // of the game yet is held as a plain component until it takes its own type here.
    Handle<SaveManager> saveManager;
    Handle<PlayerManager> playerManager;
    Handle<ManagerScenes> managerScenes;
    Handle<GameInfoManager> gameInfoManager;
    Handle<ItemDatabase> itemDatabase;
    Handle<EventManager> eventManager;
    Handle<SettingsManager> settingsManager;
    Handle<MissionManager> missionManager;
    Handle<ModePlayManager> modePlayManager;
    Handle<OfferStorManager> offerStorManager;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Reads every save file and initialises every manager, in a fixed order. Runs once.
    void LoadData();

    void LoadSettingsManager();
    void LoadItemDatabase();
    void LoadDataPlayer();
    void LoadEventManager();
    void LoadDataGameInfo();
    void LoadModePlay();
    void LoadOfferStor();
    void InitMission();

    // The pilot's name of the loaded profile; empty until the player has named themselves.
    std::string NamePlayer() const;

private:
    // The name read at start-up when the game runs without a profile manager.
    std::string loadedNamePlayer_;
};
