#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleLinks.h"
#include "battle/DamageReport.h"
#include "battle/GameController.h"
#include "battle/HpSystem.h"
#include "battle/ShipBody.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "battle_ui/AddTargetIndicatorCanvas.h"
#include "battle_ui/DamageNumbers.h"
#include "battle_ui/TargetIndicatorInCanvas.h"
#include "core/FieldVisitor.h"
#include "core/LocalizationManager.h"
#include "dungeon/BattleInfo.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/Hangar.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/ShipStats.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowsReward.h"
#include "items/ContentCatalog.h"
#include "items/ItemDatabase.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"
#include "scenes/BattleScene.h"
#include "scenes/SandboxScene.h"

namespace {
// An engine with a save folder of its own, removed afterwards.
struct Fight {
    std::string folder;
    std::unique_ptr<Engine> e;
    Fight() {
        char dir[] = "/tmp/nw-battle-XXXXXX";
        if (mkdtemp(dir)) folder = dir;
        EngineConfig config;
        config.saveDir = folder;
        config.seed = 5;
        e = std::make_unique<Engine>(config);
        LocalizationManager::Reset();
    }
    ~Fight() {
        e.reset();
        LocalizationManager::Reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }

    // Loads a battle scene (with the battle record made beforehand, or the scene's stand-in one)
    // and steps until its controller has built the player's ship.
    GameController* Load(const std::string& scene) {
        RegisterBattleScenes(*e, {});
        if (!e->scenes.LoadSceneNow(scene)) return nullptr;
        GameController* gc = nullptr;
        for (int i = 0; i < 10 && !(gc && gc->ShipPlayer()); ++i) {
            e->Step();
            if (GameObject* go = e->Find("GameController")) gc = go->GetComponent<GameController>();
        }
        return gc && gc->ShipPlayer() ? gc : nullptr;
    }
    // Steps until the controller has an enemy in flight.
    HpSystem* FirstEnemy(GameController& gc) {
        for (int i = 0; i < 60 * 20; ++i) {
            for (const auto& h : gc.spawnedEnemy)
                if (h) return h->GetComponent<HpSystem>();
            e->Step();
        }
        return nullptr;
    }
    GameInfoManager* Run() { return BattleHarness::RunState(*e); }
};

float Layers(const HpSystem& hp) {
    return hp.shield + hp.armor + hp.hull;
}
}  // namespace

// The scene's report books the whole part of every hit on an enemy into the run, in a dungeon
// battle only; the player's own damage counts nowhere. The hooks nothing fills yet say so once.
TEST(BattleScene, HitsOnEnemiesCountTowardTheRunInADungeonBattleOnly) {
    struct Case {
        const char* what;
        bool company;
        bool counts;
    };
    for (const Case& c : {Case{"dungeon", false, true}, Case{"campaign", true, false}}) {
        SCOPED_TRACE(c.what);
        Fight f;
        BattleHarness::Setup setup;
        setup.company = c.company;
        setup.groups = {{"drone", 2}};
        ASSERT_EQ(BattleHarness::SetUp(*f.e, setup), "");
        GameInfoManager* run = f.Run();
        run->dangeInfo.damagePlayer = 0;
        GameController* gc = f.Load("battle_rim");
        ASSERT_TRUE(gc);
        ASSERT_TRUE(BattleLinks::Of(*f.e).damageReport) << "the scene installs its report";
        HpSystem* enemy = f.FirstEnemy(*gc);
        ASSERT_TRUE(enemy);
        enemy->regenTick = 1e6f;
        LogCapture log;
        // Two small electric hits that stay in the shield (20 % more there): 12.6 and 6.3 booked as 12 and 6.
        const float before = Layers(*enemy);
        enemy->Damage(10.5f, Weapon::DamageType::Electro, false);
        enemy->Damage(5.25f, Weapon::DamageType::Electro, true);
        ASSERT_GT(enemy->shield, 0.0f);
        EXPECT_NEAR(before - Layers(*enemy), 18.9f, 1e-3f);
        auto* player = dynamic_cast<HpSystem*>(gc->ShipPlayer()->hpSystem.Get());
        ASSERT_TRUE(player);
        player->Damage(50, Weapon::DamageType::Kinetick, false);
        EXPECT_EQ(run->dangeInfo.damagePlayer, c.counts ? 18 : 0);
        EXPECT_EQ(log.Count("no missions wired"), 1u);
        // The numbers are wired: one for each hit on the enemy, none for the player's ship.
        EXPECT_EQ(log.Count("no damage-number display wired"), 0u);
        GameObject* layer = f.e->Find("BattleInterface/DamageNumbers");
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetComponent<DamageNumbers>()->shownCount(), 2);
        EXPECT_EQ(layer->GetComponent<DamageNumbers>()->bookedSum(), 18);

        if (c.counts) {
            // The total stops at what a saved run can hold.
            run->dangeInfo.damagePlayer = SaveLimits::kMaxCount - 3;
            enemy->Damage(10.5f, Weapon::DamageType::Electro, false);
            EXPECT_EQ(run->dangeInfo.damagePlayer, SaveLimits::kMaxCount);
        }
        f.e->scenes.Register(-1, "empty", [](Engine&, Scene&) {});
        ASSERT_TRUE(f.e->scenes.LoadSceneNow("empty"));
        f.e->Step();
        EXPECT_FALSE(BattleLinks::Of(*f.e).damageReport) << "the report goes with its scene";
    }
}

TEST(BattleScene, TheSandboxBooksNothingIntoARun) {
    Fight f;
    GameInfoManager* run = f.Run();
    run->dangeInfo.damagePlayer = 7;
    SandboxSettings s;
    s.enemyCount = 1;
    s.asteroidCount = 0;
    SandboxBattle b = BuildSandbox(*f.e, s);
    f.e->RunFrames(2);
    ASSERT_TRUE(BattleLinks::Of(*f.e).damageReport);
    b.enemies[0]->gameObject()->GetComponent<HpSystem>()->Damage(40, Weapon::DamageType::Thermo, false);
    EXPECT_EQ(run->dangeInfo.damagePlayer, 7);
}

// Every fight marks the enemy its guns are locked on with the selected marker over the ship; a
// ship that leaves the screen goes back to the off-screen arrow and is no longer selected.
TEST(BattleScene, EveryFightMarksTheLockedEnemy) {
    for (const char* fight : {"sandbox", "battle_rim"}) {
        SCOPED_TRACE(fight);
        Fight f;
        Transform* enemy = nullptr;
        if (std::string(fight) == "sandbox") {
            SandboxSettings s;
            s.enemyCount = 1;
            s.asteroidCount = 0;
            SandboxBattle b = BuildSandbox(*f.e, s);
            f.e->RunFrames(2);
            enemy = b.enemies[0]->transform();
        } else {
            GameController* gc = f.Load(fight);
            ASSERT_TRUE(gc);
            HpSystem* hp = f.FirstEnemy(*gc);
            ASSERT_TRUE(hp);
            enemy = hp->transform();
        }
        TurretLock* lock = BattleLinks::Of(*f.e).turretLock.Get();
        ASSERT_TRUE(lock);
        EXPECT_FALSE(lock->targetLock) << "the markers show the lock; no ring of its own";
        Camera* camera = Camera::Main(*f.e);
        ASSERT_TRUE(camera);
        const glm::vec3 ahead = camera->transform()->GetPosition() + camera->transform()->Forward() * 60.0f;
        for (int i = 0; i < 30; ++i) {
            enemy->SetPosition(ahead);
            f.e->Step();
        }
        auto* add = enemy->gameObject()->GetComponent<AddTargetIndicatorCanvas>();
        ASSERT_TRUE(add && add->targetIndicator);
        TargetIndicatorInCanvas* mark = add->targetIndicator.Get();
        EXPECT_EQ(lock->target.Get(), enemy);
        EXPECT_EQ(mark->selectMode, TargetIndicatorInCanvas::SelectMode::Selected);
        EXPECT_TRUE(mark->targetSelected);
        const glm::vec3 p = camera->WorldToScreenPoint(enemy->GetPosition());
        EXPECT_LT(glm::distance(mark->thisObject->ScreenRect().Center(), glm::vec2(p.x, p.y)), 1.0f);

        const glm::vec3 behind = camera->transform()->GetPosition() - camera->transform()->Forward() * 60.0f;
        for (int i = 0; i < 30; ++i) {
            enemy->SetPosition(behind);
            f.e->Step();
        }
        EXPECT_EQ(mark->selectMode, TargetIndicatorInCanvas::SelectMode::UnScreen);
        EXPECT_FALSE(mark->targetSelected);
    }
}

// A campaign battle raises its boss by the campaign rule (its enemy level and -2..1), as it does
// the escorts; the dungeon rule would add the run's level and stars and -2..5 instead.
TEST(BattleScene, ACampaignBossTakesTheCampaignLevel) {
    Fight f;
    GameInfoManager* run = f.Run();
    run->CreateNewDange("layout", 40, {});
    BattleHarness::Setup setup;
    setup.company = true;
    setup.enemyLevel = 5;
    setup.groups = {{"drone", 1}};
    ASSERT_EQ(BattleHarness::SetUp(*f.e, setup), "");
    GameController* gc = f.Load("battle_warden_lair");
    ASSERT_TRUE(gc && gc->bossBattleTarget);
    const GameObject* tpl = f.e->Service<BattleContent>().Enemy("warden_boss");
    ASSERT_TRUE(tpl);
    const int base = std::max(1, tpl->GetComponent<SpaceAI>()->shipLevel);
    const int level = gc->bossBattleTarget->gameObject()->GetComponent<SpaceAI>()->shipLevel;
    EXPECT_GE(level, base + 3);
    EXPECT_LE(level, base + 6);
}

// Started on its own ("--scene battle_rim"), a battle has no map or home to go to: once its
// reward window is confirmed it writes its summary and ends the program with the outcome.
TEST(BattleScene, ABattleStartedOnItsOwnEndsWithItsSummary) {
    struct Case {
        const char* what;
        bool win;
        const char* line;
        int exitCode;
    };
    for (const Case& c :
         {Case{"won", true, "battle: outcome=win ", 0}, Case{"lost", false, "battle: outcome=lose ", 3}}) {
        SCOPED_TRACE(c.what);
        Fight f;
        BattleHarness::Setup setup;
        setup.groups = {{"drone", 1}};
        ASSERT_EQ(BattleHarness::SetUp(*f.e, setup), "");
        GameController* gc = f.Load("battle_rim");
        ASSERT_TRUE(gc);
        HpSystem* enemy = f.FirstEnemy(*gc);
        ASSERT_TRUE(enemy);
        if (c.win) enemy->Damage(1e7f, Weapon::DamageType::Thermo, false);
        else dynamic_cast<HpSystem*>(gc->ShipPlayer()->hpSystem.Get())->Damage(1e7f, Weapon::DamageType::Thermo, false);
        LogCapture log;
        for (int i = 0; i < 60 * 10 && gc->outcome() == GameController::Outcome::None; ++i) f.e->Step();
        ASSERT_EQ(gc->outcome(), c.win ? GameController::Outcome::Win : GameController::Outcome::Lose);
        f.e->RunSeconds(1.0f);
        // A won battle shows its drops first; a lost one without kept currency skips the window.
        WindowsReward* window = WindowsReward::instance;
        ASSERT_TRUE(window);
        if (c.win) {
            ASSERT_TRUE(window->ui->activeSelf());
            EXPECT_FALSE(f.e->QuitRequested()) << "the reward window comes first";
        }
        if (window->ui->activeSelf()) window->buttonNext->Press();
        // A win then offers the loot in the reward inventory, which leaves once it is closed.
        for (int i = 0; i < 300 && !f.e->QuitRequested(); ++i) {
            f.e->Step();
            if (InventoryUI* inv = InventoryUI::instance; inv && inv->IsOpen()) {
                EXPECT_TRUE(c.win) << "only a win opens the reward inventory";
                inv->GetAllReward();
                inv->buttonContinuos->Press();
            }
            // Loot that found no room in the hold is left behind only once the player agrees.
            if (WindowMessage* m = WindowMessage::instance; m && m->ui->activeSelf()) m->OkMessage();
        }
        EXPECT_TRUE(f.e->QuitRequested());
        EXPECT_EQ(f.e->ExitCode(), c.exitCode);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_FALSE(log.Contains("no scene switcher"));
    }
}

// The hangar and the inventory read a ship's figures from a show body; they must be the figures
// the same fitted ship flies with. One fitting with weapons and passive percentages at a level
// above 1, so the level growth, the ship level's weapon bonus and every passive layer count.
TEST(BattleScene, TheShowBodyOfAFittedShipReadsWhatItsBattleBodyHas) {
    Fight f;
    BattleHarness::Setup setup;
    setup.groups = {{"drone", 1}};
    setup.fit = {"wpn_pulse_cannon", "wpn_railgun"};
    setup.shipLevel = 7;
    ASSERT_EQ(BattleHarness::SetUp(*f.e, setup), "");
    GameInfoManager* run = f.Run();
    ASSERT_TRUE(run && run->battleInfo);
    const ContentCatalog& catalog = f.e->Service<BattleContent>().catalog();
    ShipInfo& record = run->battleInfo->shipPlayer;
    for (const char* id : {"pas_armor_plating", "pas_shield_capacitor", "pas_crit_matrix"}) {
        auto* def = dynamic_cast<IItem*>(catalog.Find(ContentVisitor::Kind::Module, id));
        ASSERT_TRUE(def) << id;
        record.passiveModules.push_back(def->GetItemInfo());
    }
    const ShipInfo fitted = record;

    GameController* gc = f.Load("battle_rim");
    ASSERT_TRUE(gc);
    const ShipBody::Figures flown = ShipBody::Read(*gc->ShipPlayer());
    ItemDatabase* db = run->itemDatabase.Get();
    ASSERT_TRUE(db);
    Ship* def = db->FindShip(fitted.id);
    ASSERT_TRUE(def);
    // Every layer and the weapons took the fitting: the figures are not the template's.
    EXPECT_GT(flown.armor, def->hpStats.armorMax.GetStat(fitted.level));
    EXPECT_GT(flown.shield, def->hpStats.shieldMax.GetStat(fitted.level));
    EXPECT_GT(flown.damage, 0.0f);
    EXPECT_EQ(flown.activeSlots, def->countActiveSlots);

    // The show body the hangar makes of the same record.
    Handle<Ship> shown = db->GetShip(fitted);
    ASSERT_TRUE(shown);
    ShipBody::FitShowBody(*shown, db->GetItemsOf<Module>(fitted.activeModules),
                          db->GetItemsOf<Module>(fitted.passiveModules), true);
    EXPECT_EQ(ShipBody::Read(*shown), flown);
    EXPECT_TRUE(shown->transform()->Find("Model")) << "the ship on show has its model";

    // The inventory's figures for the modules in its slots (live items of the screen).
    std::vector<ItemRef> slots = db->GetItems(fitted.activeModules);
    for (const ItemRef& r : db->GetItems(fitted.passiveModules)) slots.push_back(r);
    std::vector<IItem*> items;
    for (const ItemRef& r : slots) items.push_back(r.Get());
    const Handle<Ship> bare = db->GetShip(fitted);
    ASSERT_TRUE(bare);
    EXPECT_EQ(ShipStats::Fitted(*bare, items), flown);

    // The hangar with that record as the player's ship: the panel reads the same figures.
    ASSERT_TRUE(db->playerManager && db->playerManager->player);
    Player& player = *db->playerManager->player;
    bool found = false;
    for (ShipInfo& s : player.ships)
        if (s.id == fitted.id) {
            s = fitted;
            found = true;
        }
    ASSERT_TRUE(found);
    player.idShipHangar = fitted.id;
    GameObject* ui = f.e->CreateObject("HangarUi");
    auto* hangar = f.e->CreateObject("Hangar")->AddComponent<Hangar>();
    hangar->ui = ui;
    Text* stats = f.e->CreateObject("Stats")->AddComponent<Text>();
    hangar->statsText = stats;
    hangar->OpenHangar();
    ASSERT_TRUE(hangar->currentShip);
    EXPECT_EQ(hangar->Figures(), flown);
    char hull[32];
    std::snprintf(hull, sizeof hull, "%.7g", std::round(flown.hull * 10) / 10);
    EXPECT_NE(stats->text.find(hull), std::string::npos) << stats->text;
}
