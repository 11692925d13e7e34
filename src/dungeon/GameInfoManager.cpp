/*
 * Holds the dungeon run and the battle chosen last, and sends each save of the run through
 * SaveRun. While a SaveBatch is open, SaveRun only notes that a save is due, and the last batch to
 * close writes it. The item database reaches the run's hold and ship through callbacks set in
 * WireItemDatabase. A battle gets a clone of the ship, and the hull and armour left come back as
 * fractions through SaveHpSystem.
 */
#include "dungeon/GameInfoManager.h"

#include <algorithm>

#include "core/DateText.h"
#include "core/HelpClone.h"
#include "core/SaveManager.h"
#include "items/IHpSystem.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// The floor keeps every map event from destroying the ship between battles.
constexpr float kMinProc = 0.01f;

// 0.9 + 0.25 gives 1, and 0.2 - 0.5 gives 0.01. A small positive result such as 0.005 stays as it
// is, since only 0 and below are raised.
float AddProc(float value, float proc) {
    value += proc;
    if (value > 1) value = 1;
    if (value <= 0) value = kMinProc;
    return value;
}

// A maximum of 0 (bad content) would write NaN into the save; read it as nothing left.
float Fraction(float current, float maximum) {
    // Written as a negation so that a maximum that is NaN is caught too.
    if (!(maximum > 0)) return 0;
    return std::clamp(current / maximum, 0.0f, 1.0f);
}
}  // namespace

GameInfoManager::GameInfoManager(const GameInfoManager&) = default;

void GameInfoManager::Init(std::optional<DangeInfo> saved) {
    if (saved) dangeInfo = std::move(*saved);
    battleInfo.reset();
    WireItemDatabase();
}

void GameInfoManager::WireItemDatabase() {
    // Nothing is connected without the database, so its handle must be set before Init runs.
    if (!itemDatabase) return;
    // The callbacks capture a handle instead of `this` and test it on each call, so they can
    // outlive this component.
    Handle<GameInfoManager> self(this);
    itemDatabase->runHold.holdSlots = [self]() -> std::vector<ItemInfo>* {
        return self ? &self->dangeInfo.holdSlots : nullptr;
    };
    itemDatabase->runHold.holdCells = [self]() -> std::vector<int>* {
        return self ? &self->dangeInfo.holdCells : nullptr;
    };
    // The pointer leads into dangeInfo and is looked up anew on each call, because a new run
    // replaces the whole record.
    itemDatabase->runHold.currentShip = [self]() -> ShipInfo* {
        return self && self->dangeInfo.currentShip ? &*self->dangeInfo.currentShip : nullptr;
    };
    itemDatabase->runHold.save = [self]() {
        if (self) self->SaveRun();
    };
    // A shared_ptr<void> still runs the SaveBatch destructor, so the holder closes the batch by
    // letting go of it without knowing its type.
    itemDatabase->runHold.holdSaves = [self]() -> std::shared_ptr<void> {
        return std::make_shared<SaveBatch>(self.Get());
    };
}

// Both failures return before anything is changed, so an earlier run stays as it was.
void GameInfoManager::CreateNewDange(const std::string& idStructure, int levelEnemy,
                                     std::vector<ModePlayOpen> modePlayOpens) {
    if (!playerManager || !playerManager->player || !itemDatabase) {
        Log::Error("GameInfoManager: no player profile to start a run from");
        return;
    }
    const std::string& idShip = playerManager->player->idShipHangar;
    ShipInfo* hangarShip = playerManager->GetInfoShip(idShip);
    if (!hangarShip) {
        Log::Error("NotFind " + idShip);
        return;
    }
    dangeInfo = DangeInfo(*hangarShip, idStructure, levelEnemy, std::move(modePlayOpens),
                          DateText::Write(engine().Clock().Now()), itemDatabase->GetStadartInfoModule());
    // Scrap belongs to a single run, so the new one starts with none.
    itemDatabase->SetZeroCurrency(Currency::TypeCurrencies::Internal);
    SaveRun();
}

void GameInfoManager::SaveStageDange() {
    SaveRun();
}

void GameInfoManager::SaveStageDangeBattle() {
    SaveRun();
}

void GameInfoManager::SaveMap(std::vector<StarInfo> map) {
    dangeInfo.infoStars = std::move(map);
    SaveRun();
}

void GameInfoManager::DeleteGameInfo() {
    // Clearing this flag keeps a batch that is still open from writing the deleted run back when
    // it closes.
    dangeInfo.isCreating = false;
    saveWaiting_ = false;
    if (itemDatabase) itemDatabase->SetZeroCurrency(Currency::TypeCurrencies::Internal);
    if (saveManager) saveManager->DeleteSave(SaveManager::TypeSave::GameInfo);
}

void GameInfoManager::CreateBattleInDange(std::vector<ShipEnemesInBattle> enemes, int enemyLevel, int id,
                                          int idCellInMap, const std::vector<ModePlayOpen>& /*modePlayOpen*/,
                                          bool isFinishBattle) {
    BattleInfo b;
    b.typeBattle = BattleInfo::TypeBattle::Dange;
    b.enemes = std::move(enemes);
    if (dangeInfo.currentShip) b.shipPlayer = HelpClone::Clone(*dangeInfo.currentShip);
    b.enemyLevel = enemyLevel;
    b.id = id;
    b.idCell = idCellInMap;
    b.isFinishBattle = isFinishBattle;
    // Must come before the assignment, because ReleaseBattle finds the old rewards through
    // battleInfo.
    ReleaseBattle();
    battleInfo = std::move(b);
}

void GameInfoManager::CreateBattleInCompany(std::vector<ShipEnemesInBattle> enemes, int enemyLevel,
                                            std::vector<ItemRef> reward, const std::string& idCompany,
                                            std::vector<ModePlayOpen> modePlayOpen) {
    BattleInfo b;
    b.typeBattle = BattleInfo::TypeBattle::Company;
    b.enemes = std::move(enemes);
    if (playerManager && playerManager->player)
        if (ShipInfo* ship = playerManager->GetInfoShip(playerManager->player->idShipHangar))
            b.shipPlayer = HelpClone::Clone(*ship);
    // Also covers the case where no ship was found and shipPlayer is still a default record: the
    // battle gets the standard module either way.
    if (b.shipPlayer.activeModules.empty() && itemDatabase)
        b.shipPlayer.activeModules.push_back(itemDatabase->GetStadartInfoModule());
    b.enemyLevel = enemyLevel;
    b.openNextMode = std::move(modePlayOpen);
    b.idCompany = idCompany;
    b.reward = std::move(reward);
    // The reward is rolled in the scene that chose the battle and paid in the battle scene, so its
    // live items travel with the record.
    for (const ItemRef& item : b.reward)
        if (Component* c = dynamic_cast<Component*>(item.Get())) engine().DontDestroyOnLoad(c->gameObject());
    // Run after the assignment, this would destroy the rewards just made persistent.
    ReleaseBattle();
    battleInfo = std::move(b);
}

// Destroys only objects still in the persistent scene; a reward that has moved to another scene is
// left alone.
void GameInfoManager::ReleaseBattle() {
    if (!battleInfo) return;
    for (const ItemRef& item : battleInfo->reward)
        if (Component* c = dynamic_cast<Component*>(item.Get()))
            if (c->gameObject()->scene == &engine().PersistentScene()) engine().Destroy(c->gameObject());
}

void GameInfoManager::AddHp(float proc) {
    dangeInfo.procHpShip = AddProc(dangeInfo.procHpShip, proc);
    SaveRun();
}

void GameInfoManager::AddArmor(float proc) {
    dangeInfo.procArmorShip = AddProc(dangeInfo.procArmorShip, proc);
    SaveRun();
}

// 150 hull of 200 is stored as 0.75. Unlike AddHp, this can store 0, as the floor is not applied
// here.
void GameInfoManager::SaveHpSystem(IHpSystem& hpSystem) {
    const int level = hpSystem.LevelStats();
    dangeInfo.procHpShip = Fraction(hpSystem.HullValue(), hpSystem.HullMax().GetStat(level));
    dangeInfo.procArmorShip = Fraction(hpSystem.ArmorValue(), hpSystem.ArmorMax().GetStat(level));
    SaveRun();
}

void GameInfoManager::SaveRun() {
    if (batches_ > 0) {
        saveWaiting_ = true;
        return;
    }
    if (saveManager) saveManager->Save(SaveManager::TypeSave::GameInfo, dangeInfo);
}

GameInfoManager::SaveBatch::SaveBatch(GameInfoManager* run) : run_(run) {
    if (run) ++run->batches_;
}

GameInfoManager::SaveBatch::~SaveBatch() {
    GameInfoManager* run = run_.Get();
    // The count drops inside this condition, so with two batches open the first to close takes it
    // from 2 to 1 and returns. At 0, SaveRun no longer waits and writes at once.
    if (!run || --run->batches_ > 0 || !run->saveWaiting_) return;
    run->saveWaiting_ = false;
    // A run ended inside the batch stays deleted.
    if (run->dangeInfo.isCreating) run->SaveRun();
}

// A lost battle's record is dropped here at once, while a won one stays with its loot emptied, so
// a second call cannot hand out the same loot.
void GameInfoManager::LootTaken() {
    if (!dangeInfo.battleWon) return;
    dangeInfo.battleWon->loot.clear();
    if (!dangeInfo.battleWon->isWin) dangeInfo.battleWon.reset();
    SaveRun();
}
