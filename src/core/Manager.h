#pragma once
// The global manager: the one object that lives for the whole process with every long-lived
// manager, and the fixed order in which all saved state is loaded at start-up. Everything else
// reaches shared state through Manager::instance.
#include <string>

#include "core/ManagerScenes.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "platform/Component.h"

class Manager : public Component {
    NW_COMPONENT(Manager)
  public:
    static inline Manager* instance = nullptr;

    // Set by the preload scene's configuration; Manager creates none of them. Their objects sit
    // under Manager's object and survive scene changes with it. A manager whose class is not part
    // of the game yet is held as a plain component until it takes its own type here.
    Handle<SaveManager> saveManager;
    Handle<Component> playerManager;  // PlayerManager
    Handle<ManagerScenes> managerScenes;
    Handle<GameInfoManager> gameInfoManager;
    Handle<Component> itemDatabase;      // ItemDatabase
    Handle<Component> eventManager;      // EventManager
    Handle<Component> settingsManager;   // SettingsManager
    Handle<Component> missionManager;    // MissionManager
    Handle<Component> modePlayManager;   // ModePlayManager
    Handle<Component> offerStorManager;  // OfferStorManager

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
    // Until the player profile manager takes the record over, the name read at start-up.
    std::string loadedNamePlayer_;
};
