#include "battle/GameController.h"

#include "battle/BattleLinks.h"
#include "battle/FireSeam.h"
#include "battle/HpSystem.h"
#include "battle/PlayerFlightControl.h"
#include "battle/ShieldSystem.h"
#include "battle/ShipFollowing.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "core/LocalizationManager.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/BattleInfo.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "items/CheckedMath.h"
#include "items/Currency.h"
#include "items/IHpSystem.h"
#include "items/ItemDatabase.h"
#include "items/Module.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// Seconds between two passes of the main loop, and between two spawns of one pass.
constexpr float kPassInterval = 3.0f;
constexpr float kSpawnInterval = 0.25f;
// Spawn offsets are whole numbers in [-50, 50) on each axis.
constexpr int kSpawnSpread = 50;

// The shield bubble of a ship, whose volume the player's collision mesh copies.
Transform* ShieldTransform(Ship& ship) {
    auto* hp = dynamic_cast<HpSystem*>(ship.hpSystem.Get());
    if (!hp) hp = ship.gameObject()->GetComponent<HpSystem>();
    return hp && hp->shieldEffect ? hp->shieldEffect->transform() : nullptr;
}
}  // namespace

GameController::GameController(const GameController&) = default;

void GameController::Awake() {
    BattleLinks::Join(BattleLinks::Of(engine()).controller, instance, this);
    engine().input->SetMultiTouchEnabled(true);
    if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(false);
}

void GameController::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).controller, instance, this);
}

void GameController::Start() {
    InitPlayer();
    InitEnemies();
    StartCoroutine(GameControl());
}

GameInfoManager* GameController::Info() const {
    if (gameInfoManager) return gameInfoManager.Get();
    if (Manager* m = Manager::instance) return m->gameInfoManager.Get();
    return nullptr;
}

ItemDatabase* GameController::Items() const {
    GameInfoManager* run = Info();
    return run && run->itemDatabase ? run->itemDatabase.Get() : ItemDatabase::Current(engine());
}

BattleInfo* GameController::Battle() const {
    GameInfoManager* info = Info();
    return info && info->battleInfo ? &*info->battleInfo : nullptr;
}

void GameController::InitPlayer() {
    BattleInfo* battle = Battle();
    GameInfoManager* run = Info();
    ItemDatabase* db = run && run->itemDatabase ? run->itemDatabase.Get() : ItemDatabase::Current(engine());
    if (!battle || !db || !flightControl) {
        Log::Error("GameController: no battle record, item database or flight control");
        return;
    }
    runtime_->shipPlayer = db->GetShip(battle->shipPlayer);
    Ship* ship = runtime_->shipPlayer.Get();
    if (!ship) return;
    if (fitShipBody) fitShipBody(*ship);
    GameObject* shipObject = ship->gameObject();
    shipObject->tag = "Player";

    SetStartPoint();
    Transform* flight = flightControl->transform();
    auto* follow = shipObject->AddComponent<ShipFollowing>();
    if (flightControl->actual_model) follow->masterFollow = flightControl->actual_model->transform();
    follow->rotationSpeed = ship->rotate;

    std::vector<Handle<Module>> active = db->GetItemsOf<Module>(battle->shipPlayer.activeModules);
    std::vector<Handle<Module>> passive = db->GetItemsOf<Module>(battle->shipPlayer.passiveModules);

    flightControl->playerShip = ship->transform();
    ship->transform()->SetRotation(flight->GetRotation());
    ship->transform()->SetPosition(flight->GetPosition());

    if (flightControl->collisionMesh) {
        if (Transform* shield = ShieldTransform(*ship)) {
            flightControl->collisionMesh->SetLocalScale(shield->GetLocalScale());
            flightControl->collisionMesh->SetLocalRotation(shield->GetLocalRotation());
        }
    }
    if (TurretLock* lock = BattleLinks::Of(engine()).turretLock.Get()) lock->ship = ship;
    flightControl->speed = ship->speed;
    flightControl->slow_speed = ship->speed * 0.5f;

    if (battle->typeBattle == BattleInfo::TypeBattle::Dange) {
        GameInfoManager* info = Info();
        ship->carryRunDamage = true;
        ship->procHpShip = info->dangeInfo.procHpShip;
        ship->procArmorShip = info->dangeInfo.procArmorShip;
    }
    ship->InitModules(active, passive);
    if (initInterface) initInterface(*ship, *flightControl);

    // Every weapon of the player fires from the ship's cells in turn.
    for (const Handle<Module>& m : active)
        if (auto* weapon = dynamic_cast<Weapon*>(m.Get())) FireSeam::Mount(*weapon, ship->transform());
}

void GameController::InitEnemies() {
    BattleInfo* battle = Battle();
    if (!battle) return;
    for (const ShipEnemesInBattle& group : battle->enemes) {
        if (!group.enemyPrefabs) continue;
        for (int i = 0; i < group.count; ++i)
            if (Handle<GameObject> enemy = group.enemyPrefabs->GetEnemy()) allEnemy.push_back(enemy);
    }
}

void GameController::SetStartPoint() {
    if (playerStartPos.empty() || !flightControl) return;
    Transform* start = playerStartPos[engine().random.Range(0, static_cast<int>(playerStartPos.size()))].Get();
    if (!start) return;
    flightControl->transform()->SetPosition(start->GetPosition());
    flightControl->transform()->SetRotation(start->GetRotation());
}

void GameController::SpawnEnemy() {
    if (allEnemy.empty() || enemyStartPoints.empty()) return;
    Random& random = engine().random;
    Transform* point = enemyStartPoints[random.Range(0, static_cast<int>(enemyStartPoints.size()))].Get();
    glm::vec3 position = point ? point->GetPosition() : glm::vec3(0.0f);
    // Drawn one axis after the other, x first.
    const float ox = static_cast<float>(random.Range(-kSpawnSpread, kSpawnSpread));
    const float oy = static_cast<float>(random.Range(-kSpawnSpread, kSpawnSpread));
    const float oz = static_cast<float>(random.Range(-kSpawnSpread, kSpawnSpread));
    position += glm::vec3(ox, oy, oz);
    glm::vec3 toPlayer = (flightControl ? flightControl->transform()->GetPosition() : glm::vec3(0.0f)) - position;
    const glm::quat rotation = LookRotation(toPlayer);

    Handle<GameObject> front = allEnemy.front();
    allEnemy.erase(allEnemy.begin());
    if (!front) return;
    GameObject* copy = engine().Instantiate(*front, position, rotation);
    if (!copy) return;
    spawnedEnemy.emplace_back(copy);
    if (SpaceAI* ai = copy->GetComponent<SpaceAI>()) SetUpEnemy(*ai);
}

void GameController::SetUpEnemy(SpaceAI& ai) {
    // The level follows the rule of this battle's kind; the ship applies it when it first runs.
    if (BattleInfo* battle = Battle()) {
        GameInfoManager* info = Info();
        const bool dange = battle->typeBattle == BattleInfo::TypeBattle::Dange;
        ai.shipLevel = SpaceAI::RaisedLevel(
            ai.shipLevel, dange ? SpaceAI::BattleKind::Dange : SpaceAI::BattleKind::Company, battle->enemyLevel,
            info ? info->dangeInfo.levelEnemy : 0, info ? info->dangeInfo.GetCompliteStars() : 0, engine().random);
    }
    // Only a hostile ship hunts the pose the player's ship follows.
    if (ai.shipType == SpaceAI::ShipType::Enemy && flightControl && flightControl->actual_model)
        ai.target = flightControl->actual_model->transform();
    // Every enemy gun evaluates its stats at the standard module's record, whatever its template holds.
    ItemDatabase* db = Items();
    if (!db) return;
    for (const Handle<Weapon>& w : ai.weaponPoint)
        if (Weapon* weapon = w.Get()) weapon->moduleInfo = db->GetStadartInfoModule();
}

Routine GameController::GameControl() {
    co_await WaitSeconds{prepareToStart};
    for (;;) {
        co_await WaitSeconds{kPassInterval};
        while (static_cast<float>(spawnedEnemy.size()) < maxEnemy && !allEnemy.empty()) {
            co_await WaitSeconds{kSpawnInterval};
            SpawnEnemy();
        }
        // A win needs a living pilot: a ship destroyed since the last pass loses even when no
        // enemy is left, whichever test comes first.
        const bool alive = PlayerAlive();
        const bool enemiesBeaten = bossBattle ? !bossBattleTarget : spawnedEnemy.empty() && allEnemy.empty();
        if (alive && enemiesBeaten) {
            Win();
            co_return;
        }
        std::erase_if(spawnedEnemy, [](const Handle<GameObject>& e) { return !e; });
        if (!alive) {
            Lose();
            co_return;
        }
    }
}

void GameController::FinishBattle() {
    battleDrops = reward;
    if (PlayerFlightControl* pfc = BattleLinks::Of(engine()).flightControl.Get()) {
        pfc->slow_speed = 0;
        pfc->turnspeed = 0;
    }
    if (TurretLock* lock = BattleLinks::Of(engine()).turretLock.Get()) lock->gameObject()->SetActive(false);
    if (GameInfoManager* info = Info()) info->dangeInfo.countEnemyDestroy += countEnemyDestroy;
    // The fingers still on the stick, the throttle or a module button let go with the controls
    // they worked: with multi-touch off, one of them left resting would swallow every tap on the
    // reward window.
    engine().input->CancelAllTouches();
    engine().input->SetMultiTouchEnabled(false);
    if (interfaceUi) interfaceUi->SetActive(false);
}

void GameController::Win() {
    runtime_->outcome = Outcome::Win;
    FinishBattle();
    // Escorts that outlive their boss fly on: they must not destroy the ship behind the reward
    // window, which would take the tray and this battle's loot with it.
    if (Ship* ship = runtime_->shipPlayer.Get())
        if (auto* hp = dynamic_cast<HpSystem*>(ship->hpSystem.Get())) hp->outOfFight = true;
    BattleInfo* battle = Battle();
    Handle<GameController> self(this);
    if (battle && battle->typeBattle == BattleInfo::TypeBattle::Company) {
        if (battle->openNextMode) openNewModes(*battle->openNextMode);
        auto home = [self] {
            if (self) self->NextMap(1);
        };
        if (rewardWindow.WiredOrWarn()) rewardWindow(battle->reward, home, true, "id_reward_battle_won");
        else home();
        return;
    }
    // The drops the grid does not show are the player's before the win is saved, and the boss's
    // unlocks and mission count before the run is: a program killed between two of these saves
    // keeps what was paid and finds the star (or the boss) still to fight, never a win without
    // its pay. The window then only shows them.
    std::vector<ItemRef> stock;
    for (const ItemRef& it : reward)
        if (it && !it->IsShowUI()) stock.push_back(it);
    if (ItemDatabase* db = Items(); db && !stock.empty()) db->AddItems(stock, true);
    SaveWin();
    auto next = [self] {
        if (self) self->OpenInventoryReward();
    };
    if (rewardWindow.WiredOrWarn()) rewardWindow(reward, next, false, "id_reward_battle_won");
    else next();
}

void GameController::SaveWin() {
    BattleInfo* battle = Battle();
    GameInfoManager* info = Info();
    if (!battle || !info) return;
    battle->isWin = true;
    // The run's experience statistic (shown by the finish window) is what its won battles paid.
    for (const ItemRef& it : reward)
        if (auto* c = it ? dynamic_cast<Currency*>(it->ItemComponent()) : nullptr;
            c && c->typeCurrency == Currency::TypeCurrencies::Exp)
            info->dangeInfo.getExp = CheckedMath::Add(info->dangeInfo.getExp, it->GetItemInfo().count);
    // The win is the run's from this moment on: a program closed over the reward window or the
    // tray comes back to the star completed (or, after the boss, to the finish window) and the
    // hold's loot offered again.
    BattleWonInfo won;
    won.id = battle->id;
    won.idCell = battle->idCell;
    won.isWin = true;
    won.isFinishBattle = battle->isFinishBattle;
    for (const ItemRef& it : reward)
        if (it && it->IsShowUI()) won.loot.push_back(it->GetItemInfo());
    info->dangeInfo.battleWon = std::move(won);
    // A won run raises its modes and counts toward the missions with the win itself, so a program
    // closed before the finish window neither loses nor repeats them; they are saved before the
    // run's record of the win, whose finish window would never raise them again.
    if (battle->isFinishBattle) {
        openNewModes(info->dangeInfo.modePlayOpens);
        addMissionProgress(1, BattleProgress::CompliteDange);
    }
    // Saved with the hull and armour left.
    IHpSystem* hp = runtime_->shipPlayer ? dynamic_cast<IHpSystem*>(runtime_->shipPlayer->hpSystem.Get()) : nullptr;
    if (hp) info->SaveHpSystem(*hp);
    else info->SaveStageDangeBattle();
}

void GameController::OpenInventoryReward() {
    std::vector<ItemRef> shown;
    for (const ItemRef& it : reward)
        if (it && it->IsShowUI()) shown.push_back(it);
    Handle<GameController> self(this);
    auto then = [self] {
        if (!self) return;
        // The tray has saved the hold: the loot is no longer waiting.
        if (GameInfoManager* run = self->Info()) run->LootTaken();
        self->CheakFinishDang();
    };
    if (inventory && !runtime_->shipPlayer)
        Log::Warning("GameController: the won battle's ship is gone: no tray for its loot");
    if (inventory && runtime_->shipPlayer) inventory(*runtime_->shipPlayer, shown, then);
    else then();
}

void GameController::CheakFinishDang() {
    BattleInfo* battle = Battle();
    if (!battle || !battle->isFinishBattle) {
        NextMap(2);
        return;
    }
    // The modes and the mission were counted with the win (SaveWin).
    if (windowFinishGame) windowFinishGame(LocalizationManager::GetText("id_dange_complite"), true);
}

void GameController::Lose() {
    runtime_->outcome = Outcome::Lose;
    FinishBattle();
    BattleInfo* battle = Battle();
    if (battle && battle->typeBattle == BattleInfo::TypeBattle::Company) {
        // Nothing is paid and nothing taken, and the sortie list comes back through the loading
        // screen: without a word first, a player who missed the end does not know it was lost.
        Handle<GameController> self(this);
        auto home = [self] {
            if (self) self->NextMap(1);
        };
        if (messageWindow.WiredOrWarn()) messageWindow("id_battle_lost_head", "id_battle_lost_description", home);
        else home();
        return;
    }
    std::vector<ItemRef> kept;
    for (const ItemRef& it : reward)
        if (it && !it->IsShowUI()) kept.push_back(it);
    // Credited here, as after a win; the window only shows them.
    if (ItemDatabase* db = Items(); db && !kept.empty()) db->AddItems(kept, true);
    Handle<GameController> self(this);
    auto finish = [self] {
        if (self && self->windowFinishGame)
            self->windowFinishGame(LocalizationManager::GetText("id_dange_lost"), false);
    };
    if (rewardWindow.WiredOrWarn()) rewardWindow(kept, finish, false, "id_reward_battle_lost");
    else finish();
}

void GameController::NextMap(int idScene) {
    if (MusicManager* music = MusicManager::instance) music->StopMusic();
    LoadScene(idScene);
}

void GameController::RestartScene() {
    engine().input->CancelAllTouches();
    engine().input->SetMultiTouchEnabled(false);
    if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
    LoadScene(2);
}

void GameController::LoadScene(int buildIndex) {
    if (leaveScene) {
        leaveScene(buildIndex);
        return;
    }
    if (Manager* m = Manager::instance)
        if (ManagerScenes* scenes = m->managerScenes.Get()) {
            scenes->StartCoroutine(scenes->LoadProcess(buildIndex));
            return;
        }
    Log::Error("GameController: no scene switcher to load scene " + std::to_string(buildIndex));
}

bool GameController::PlayerAlive() const {
    return flightControl && flightControl->playerShip;
}

int GameController::EnemiesLeft() const {
    int left = static_cast<int>(allEnemy.size());
    for (const auto& e : spawnedEnemy)
        if (e) ++left;
    if (bossBattleTarget) ++left;
    return left;
}
