#include "dungeon/Manager.h"

#include "core/LocalizationManager.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/MissionManager.h"
#include "modes/ModePlayManager.h"
#include "platform/Engine.h"

using TypeSave = SaveManager::TypeSave;

void Manager::Awake() {
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
    // Texts come from the same assets as everything else this engine loads.
    LocalizationManager::UseResources(engine().resources);
}

void Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The order matters: settings first, so that the texts of the saved language are loaded before
// anything asks for one; the item database before the player, whose first profile is built from
// the ship catalog; the event state before the missions, which read its mission records.
void Manager::LoadData() {
    LoadSettingsManager();
    LoadItemDatabase();
    LoadDataPlayer();
    LoadEventManager();
    LoadDataGameInfo();
    LoadModePlay();
    LoadOfferStor();
    InitMission();
}

// Each step below is one manager's start-up. A step whose manager is not part of the game yet
// reads nothing, so its file is neither moved nor touched; the manager's own step replaces it.

// 1. SettingsManager::Init(GetSave<SettingsInfo>(Settings)).
void Manager::LoadSettingsManager() {
    if (!settingsManager) return;
    if (!settingsManager->saveManager) settingsManager->saveManager = saveManager;
    settingsManager->Init(saveManager ? saveManager->GetSave<SettingsInfo>(TypeSave::Settings) : std::nullopt);
}

// 2. ItemDatabase::Init().
void Manager::LoadItemDatabase() {
    if (itemDatabase) itemDatabase->Init();
}

// 3. PlayerManager::InitPlayer(GetSave<Player>(Player)).
void Manager::LoadDataPlayer() {
    std::optional<Player> saved = saveManager ? saveManager->GetSave<Player>(TypeSave::Player) : std::nullopt;
    if (playerManager) {
        playerManager->InitPlayer(saved ? std::make_unique<Player>(std::move(*saved)) : nullptr);
        return;
    }
    loadedNamePlayer_ = saved ? saved->namePlayer : std::string();
}

// 4. EventManager::InitEvents(GetSave<EventInfo>(EventInfo)).
void Manager::LoadEventManager() {
    if (!eventManager) return;
    if (!eventManager->saveManager) eventManager->saveManager = saveManager;
    eventManager->InitEvents(saveManager ? saveManager->GetSave<EventInfo>(TypeSave::EventInfo) : std::nullopt);
}

// 5. GetSave<DangeInfo>(GameInfo): a record replaces GameInfoManager's dangeInfo, none leaves it
// as it was; battleInfo is always cleared.
void Manager::LoadDataGameInfo() {
    GameInfoManager* run = gameInfoManager.Get();
    if (!run) return;
    if (!run->saveManager) run->saveManager = saveManager;
    if (!run->itemDatabase) run->itemDatabase = itemDatabase;
    if (!run->playerManager) run->playerManager = playerManager;
    run->Init(saveManager ? saveManager->GetSave<DangeInfo>(TypeSave::GameInfo) : std::nullopt);
}

// 6. ModePlayManager::InitMode(GetSave<Company>(Company)).
void Manager::LoadModePlay() {
    if (!modePlayManager) return;
    if (!modePlayManager->saveManager) modePlayManager->saveManager = saveManager;
    if (!modePlayManager->missionManager) modePlayManager->missionManager = missionManager;
    modePlayManager->InitMode(saveManager ? saveManager->GetSave<Company>(TypeSave::Company) : std::nullopt);
}

// 7. OfferStorManager::InitStor(GetSave<StoreSave>(StorSave)).
void Manager::LoadOfferStor() {
    if (offerStorManager)
        offerStorManager->InitStor(saveManager ? saveManager->GetSave<StoreSave>(TypeSave::StorSave) : std::nullopt);
}

// 8. MissionManager::InitMission().
void Manager::InitMission() {
    if (!missionManager) return;
    if (!missionManager->eventManager) missionManager->eventManager = eventManager;
    if (!missionManager->itemDatabase) missionManager->itemDatabase = itemDatabase;
    missionManager->InitMission();
}

std::string Manager::NamePlayer() const {
    if (playerManager) return playerManager->player ? playerManager->player->namePlayer : std::string();
    return loadedNamePlayer_;
}
