#pragma once
// A battle scene on top of the run world: the player's flight rig, a GameController with start
// points, enemy ship templates built by SetShipScripts, the modal windows, and helpers that
// create a dungeon battle record, run game time and destroy ships.
#include <string>
#include <vector>

#include "battle/DeathCheck.h"
#include "battle/GameController.h"
#include "battle/HpSystem.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SetShipScripts.h"
#include "battle/SpaceAI.h"
#include "dungeon/EnemyList.h"
#include "dungeon/RunWorld.h"
#include "home_ui/WindowsReward.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/BattleScene.h"
#include "scenes/ModalWindowsBuilder.h"

class BattleWorld : public RunWorld {
protected:
    void SetUp() override {
        RunWorld::SetUp();
        PrepareTemplates();
    }
    void TearDown() override { RunWorld::TearDown(); }

    // The player's ship template gets its damage model: hull 1000, armour 400, shield 100 at any level.
    void PrepareTemplates() {
        HpStats stats;
        stats.shieldMax = Param{Param::StatName::Shield, 100, 0, 0, ""};
        stats.armorMax = Param{Param::StatName::Armor, 400, 0, 0, ""};
        stats.hullMax = Param{Param::StatName::Hull, 1000, 0, 0, ""};
        auto* hp = shipDef->gameObject()->AddComponent<HpSystem>();
        hp->Configure(stats);
        shipDef->hpSystem = Handle<Component>(hp);

        enemy = EnemyTemplate("drone", 5);
        pool = engine->CreateTemplate("Pool")->AddComponent<EnemyList>();
        pool->enemyList = {Handle<GameObject>(enemy)};
    }

    // An enemy ship template with `hull` points and no weapons.
    GameObject* EnemyTemplate(const std::string& name, float hull) {
        GameObject* go = engine->CreateTemplate(name);
        auto* set = go->AddComponent<SetShipScripts>();
        set->hull = hull;
        set->AddAIScripts();
        return go;
    }

    // A dungeon run and its battle with `count` enemies from the pool.
    void DungeonBattle(int count, bool lastOfRun = false) {
        run->CreateNewDange("layout", 1, {});
        run->CreateBattleInDange({ShipEnemesInBattle{count, Handle<EnemyList>(pool)}}, 0, 4, 7, {}, lastOfRun);
    }

    // The battle scene's objects; the controller starts on the next frame.
    GameController* BuildBattle(float prepareToStart = 2, float maxEnemy = 3, bool withWindows = true) {
        engine->input->SetScreenSize({1280, 720});
        AxisConfig thrust;
        thrust.positiveKey = "E";
        engine->input->ConfigureAxis("Thrust", thrust);
        if (withWindows) ModalWindowsBuilder::BuildAll(*engine);
        GameObject* body = engine->CreateObject("PlayerFlight");
        body->tag = "Player";
        body->AddComponent<Rigidbody>();
        flight = body->AddComponent<PlayerFlightControl>();
        flight->actual_model = engine->CreateObject("Model", body->transform());
        flight->collisionMesh = engine->CreateObject("Collision", body->transform())->transform();

        GameObject* go = engine->CreateObject("GameController");
        gc = go->AddComponent<GameController>();
        gc->flightControl = flight;
        gc->gameInfoManager = run;
        gc->prepareToStart = prepareToStart;
        gc->maxEnemy = maxEnemy;
        GameObject* start = engine->CreateObject("PlayerStart");
        start->transform()->SetPosition({0, 0, -100});
        gc->playerStartPos = {start->transform()};
        GameObject* enemyStart = engine->CreateObject("EnemyStart");
        enemyStart->transform()->SetPosition({0, 0, 400});
        gc->enemyStartPoints = {enemyStart->transform()};
        gc->windowFinishGame = [this](const std::string& text, bool win) { finish.push_back({text, win}); };
        gc->inventory = [this](Ship&, const std::vector<ItemRef>& items, std::function<void()> onClose) {
            offered = items;
            onClose();
        };
        WireRewardWindow(*gc);
        if (missionProgress) gc->addMissionProgress = missionProgress;
        if (newModes) gc->openNewModes = newModes;
        return gc;
    }

    double Now() const { return engine->time.time; }
    // Steps frames until `t` seconds of game time have passed since start.
    void RunTo(double t) {
        while (Now() + 1e-9 < t) engine->Step();
    }
    // Steps until the number of spawned entries changes; returns the time it did.
    double NextSpawn(double limit) {
        const size_t before = gc->spawnedEnemy.size();
        while (gc->spawnedEnemy.size() == before && Now() < limit) engine->Step();
        return Now();
    }
    void Kill(const Handle<GameObject>& go) {
        if (go) engine->Destroy(go.Get());
    }
    void KillSpawned() {
        for (const auto& e : gc->spawnedEnemy) Kill(e);
    }
    // The last battle of a run with a boss of 50 hull far ahead, two seconds to prepare and at most
    // three escorts; stepped once so the battle has started.
    GameObject* BossBattle() {
        DungeonBattle(7, true);
        BuildBattle(2, 3);
        GameObject* boss = engine->Instantiate(*EnemyTemplate("boss", 50), glm::vec3(0, 0, 300), glm::quat(1, 0, 0, 0));
        gc->bossBattle = true;
        gc->bossBattleTarget = boss->transform();
        engine->Step();
        return boss;
    }
    HpSystem* PlayerHp() {
        Ship* s = gc->ShipPlayer();
        return s ? dynamic_cast<HpSystem*>(s->hpSystem.Get()) : nullptr;
    }

    struct Finish {
        std::string text;
        bool win;
    };
    GameObject* enemy = nullptr;
    EnemyList* pool = nullptr;
    PlayerFlightControl* flight = nullptr;
    GameController* gc = nullptr;
    // What the managers of the game would be told; set before BuildBattle.
    std::function<void(int, GameController::BattleProgress)> missionProgress;
    std::function<void(const std::vector<ModePlayOpen>&)> newModes;
    std::vector<Finish> finish;
    std::vector<ItemRef> offered;
};
