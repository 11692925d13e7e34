#include <gtest/gtest.h>

#include "battle/BattleWorld.h"
#include "core/LocalizationManager.h"
#include "core/Player.h"
#include "items/Weapon.h"

namespace {
using TC = Currency::TypeCurrencies;
using Outcome = GameController::Outcome;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 2 * kFrame;

class GameControllerTest : public BattleWorld {
protected:
    // How often the boss's modes were opened and a finished run counted.
    int runsCounted = 0;
    int modesOpened = 0;
    void CountModesAndRuns() {
        newModes = [this](const std::vector<ModePlayOpen>&) { ++modesOpened; };
        missionProgress = [this](int n, GameController::BattleProgress kind) {
            if (kind == GameController::BattleProgress::CompliteDange) runsCounted += n;
        };
    }
    // A dungeon battle (the run's boss or a map star) whose enemies are all down, `drops` in its
    // reward, run on until the controller has seen the win.
    void WinDungeonBattle(bool boss, std::vector<ItemRef> drops) {
        DungeonBattle(1, boss);
        BuildBattle(0, 3);
        engine->Step();
        RunTo(Now() + 3.5);
        KillSpawned();
        for (ItemRef& d : drops) gc->reward.push_back(std::move(d));
        RunTo(Now() + 6.5);
    }
};
}  // namespace

TEST_F(GameControllerTest, BuildsThePlayersShipFromTheBattleRecordAtTheStartPoint) {
    DungeonBattle(0);
    run->dangeInfo.procHpShip = 0.5f;
    BuildBattle();
    engine->Step();
    Ship* ship = gc->ShipPlayer();
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->gameObject()->tag, "Player");
    EXPECT_EQ(flight->playerShip.Get(), ship->transform());
    EXPECT_EQ(flight->transform()->GetPosition(), glm::vec3(0, 0, -100));
    EXPECT_FLOAT_EQ(flight->speed, ship->speed);
    EXPECT_FLOAT_EQ(flight->slow_speed, ship->speed * 0.5f);
    // The standard module of the run ship is mounted; a dungeon battle carries the run's hull.
    ASSERT_EQ(ship->activeModels.size(), 1u);
    EXPECT_EQ(ship->activeModels[0]->GetItemInfo().id, "std_gun");
    EXPECT_FLOAT_EQ(PlayerHp()->hull, 500);
    EXPECT_FLOAT_EQ(PlayerHp()->armor, 400);
    EXPECT_FLOAT_EQ(PlayerHp()->shield, 100);
}

TEST_F(GameControllerTest, EveryQueuedEnemyIsDrawnAnewFromItsPool) {
    GameObject* other = EnemyTemplate("gunship", 5);
    pool->enemyList.emplace_back(other);
    DungeonBattle(40);
    BuildBattle();
    engine->Step();
    ASSERT_EQ(gc->allEnemy.size(), 40u);
    int drones = 0;
    for (const auto& e : gc->allEnemy) drones += e.Get() == enemy;
    EXPECT_GT(drones, 5);
    EXPECT_LT(drones, 35);
}

TEST_F(GameControllerTest, ThreeOfSevenAppearAQuarterSecondApartAndEachPassTopsTheFieldUp) {
    DungeonBattle(7);
    BuildBattle(2, 3);
    engine->Step();
    const double start = Now() - kFrame;  // the routine started on the first frame
    EXPECT_EQ(gc->allEnemy.size(), 7u);

    std::vector<double> at;
    for (int i = 0; i < 3; ++i) at.push_back(NextSpawn(start + 10) - start);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], 5.25 + 0.25 * i, kSlack) << i;
    EXPECT_EQ(gc->allEnemy.size(), 4u);

    // A ship destroyed before the next pass still counts at that pass: no spawn at 8.75.
    Kill(gc->spawnedEnemy[0]);
    RunTo(start + 8.75 + 0.5);
    EXPECT_EQ(gc->spawnedEnemy.size(), 2u);  // removed after the spawn pass
    EXPECT_EQ(gc->allEnemy.size(), 4u);
    // The pass after that tops the field back up to three.
    EXPECT_NEAR(NextSpawn(start + 15) - start, 11.75 + 0.25, kSlack);
    EXPECT_EQ(gc->spawnedEnemy.size(), 3u);
    EXPECT_EQ(gc->allEnemy.size(), 3u);
    EXPECT_EQ(gc->outcome(), Outcome::None);
}

TEST_F(GameControllerTest, SpawnsStandWithinWholeOffsetsOfAStartPointFacingThePlayer) {
    DungeonBattle(60);
    BuildBattle(100, 3);
    engine->Step();
    for (int i = 0; i < 60; ++i) gc->SpawnEnemy();
    ASSERT_EQ(gc->spawnedEnemy.size(), 60u);
    EXPECT_TRUE(gc->allEnemy.empty());
    glm::vec3 low(100), high(-100);
    for (const auto& e : gc->spawnedEnemy) {
        const glm::vec3 at = e->transform()->GetPosition();
        const glm::vec3 off = at - glm::vec3(0, 0, 400);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(off[axis], std::round(off[axis]));
            low[axis] = std::min(low[axis], off[axis]);
            high[axis] = std::max(high[axis], off[axis]);
        }
        const glm::vec3 nose = e->transform()->GetRotation() * glm::vec3(0, 0, 1);
        EXPECT_GT(glm::dot(nose, glm::normalize(glm::vec3(0, 0, -100) - at)), 0.999f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(low[axis], -50.0f);
        EXPECT_LE(high[axis], 49.0f);
        EXPECT_LT(low[axis], -30.0f);  // the draw covers the range
        EXPECT_GT(high[axis], 30.0f);
    }
}

TEST_F(GameControllerTest, TheWinComesAtThePassAfterTheLastEnemyWasRemoved) {
    DungeonBattle(2);
    BuildBattle(2, 3);
    engine->Step();
    const double start = Now() - kFrame;
    RunTo(start + 6);
    ASSERT_EQ(gc->spawnedEnemy.size(), 2u);
    KillSpawned();
    RunTo(start + 8.5 + 0.1);  // this pass removes them
    EXPECT_TRUE(gc->spawnedEnemy.empty());
    EXPECT_EQ(gc->outcome(), Outcome::None);
    RunTo(start + 11.5 - 0.1);
    EXPECT_EQ(gc->outcome(), Outcome::None);
    RunTo(start + 11.5 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Win);
    EXPECT_EQ(run->dangeInfo.countEnemyDestroy, 2);
    EXPECT_FLOAT_EQ(flight->slow_speed, 0);
    EXPECT_FLOAT_EQ(flight->turnspeed, 0);
    EXPECT_FALSE(engine->input->multiTouchEnabled());
}

TEST_F(GameControllerTest, APlayerDestroyedBeforeThatPassLoses) {
    DungeonBattle(2);
    BuildBattle(2, 3);
    engine->Step();
    const double start = Now() - kFrame;
    RunTo(start + 6);
    KillSpawned();
    RunTo(start + 7);
    Kill(Handle<GameObject>(gc->ShipPlayer()->gameObject()));
    RunTo(start + 8.5 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Lose);
    ASSERT_TRUE(WindowsReward::instance);
}

// The pass that removed the last enemy has gone by; the player's ship dies before the next one.
// That pass would see no enemy left, but a dead pilot does not win.
TEST_F(GameControllerTest, APlayerDestroyedAfterTheLastEnemyWasRemovedLosesAtTheNextPass) {
    DungeonBattle(1);
    BuildBattle(2, 3);
    engine->Step();
    const double start = Now() - kFrame;
    RunTo(start + 6);
    KillSpawned();
    RunTo(start + 8.5 + 0.1);  // this pass removes it
    ASSERT_TRUE(gc->spawnedEnemy.empty());
    ASSERT_EQ(gc->outcome(), Outcome::None);
    const float hullBefore = run->dangeInfo.procHpShip;
    PlayerHp()->hull = 10;  // what the run would store if the battle were won
    Kill(Handle<GameObject>(gc->ShipPlayer()->gameObject()));
    RunTo(start + 11.5 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Lose);
    // Nothing of a win: no reward inventory, no won battle record, the run's hull untouched.
    engine->RunSeconds(1);
    WindowsReward::instance->buttonNext->Press();
    EXPECT_FALSE(run->battleInfo->isWin);
    EXPECT_TRUE(offered.empty());
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, hullBefore);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].text, "id_dange_lost");
}

// Entering the battle, only a hostile ship takes the player as its target, and every enemy gun
// carries a copy of the standard module's record, whatever record its template had.
TEST_F(GameControllerTest, EnemiesAreSetUpByTheirKindWithTheStandardModulesRecord) {
    GameObject* gunTemplate = engine->CreateTemplate("gun");
    auto* weapon = gunTemplate->AddComponent<Weapon>();
    weapon->moduleInfo.id = "tpl_gun";
    weapon->moduleInfo.level = 9;
    GameObject* copy = engine->Instantiate(*gunTemplate, enemy->transform());
    enemy->GetComponent<SpaceAI>()->weaponPoint = {Handle<Weapon>(copy->GetComponent<Weapon>())};
    const ItemInfo standard = run->itemDatabase->GetStadartInfoModule();
    ASSERT_FALSE(standard.id.empty());

    struct Case {
        SpaceAI::ShipType type;
        bool targetsPlayer;
    };
    DungeonBattle(3);
    BuildBattle(0, 3);
    engine->Step();
    for (const Case& c : {Case{SpaceAI::ShipType::Enemy, true}, Case{SpaceAI::ShipType::Ally, false},
                          Case{SpaceAI::ShipType::Neytral, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        enemy->GetComponent<SpaceAI>()->shipType = c.type;
        gc->allEnemy.insert(gc->allEnemy.begin(), Handle<GameObject>(enemy));
        gc->SpawnEnemy();
        auto* ai = gc->spawnedEnemy.back()->GetComponent<SpaceAI>();
        EXPECT_EQ(ai->target.Get() == flight->actual_model->transform(), c.targetsPlayer);
        if (!c.targetsPlayer) {
            EXPECT_FALSE(ai->target);
        }
        ASSERT_EQ(ai->weaponPoint.size(), 1u);
        const ItemInfo& info = ai->weaponPoint[0]->moduleInfo;
        EXPECT_EQ(info.id, standard.id);
        EXPECT_EQ(info.level, standard.level);
    }
    // A copy: the template's own record is untouched.
    EXPECT_EQ(copy->GetComponent<Weapon>()->moduleInfo.id, "tpl_gun");
}

TEST_F(GameControllerTest, ABattleWithoutEnemiesIsWonAtTheFirstPass) {
    DungeonBattle(0);
    BuildBattle(1, 3);
    engine->Step();
    const double start = Now() - kFrame;
    RunTo(start + 4 - 0.1);
    EXPECT_EQ(gc->outcome(), Outcome::None);
    RunTo(start + 4 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Win);
}

TEST_F(GameControllerTest, ABossBattleIsWonAtThePassAfterTheBossDiesWhileOthersKeepSpawning) {
    GameObject* boss = BossBattle();
    const double start = Now() - kFrame;
    RunTo(start + 6);
    ASSERT_EQ(gc->spawnedEnemy.size(), 3u);
    // Every spawned enemy destroyed, the queue still full: no win while the boss flies.
    KillSpawned();
    RunTo(start + 13);  // passes at 8.75 (removal) and 11.75 (three more spawned by 12.5)
    EXPECT_EQ(gc->outcome(), Outcome::None);
    EXPECT_EQ(gc->spawnedEnemy.size(), 3u);
    engine->Destroy(boss);
    RunTo(start + 15.5 - 0.1);
    EXPECT_EQ(gc->outcome(), Outcome::None);
    RunTo(start + 15.5 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Win);
    EXPECT_EQ(gc->spawnedEnemy.size(), 3u);  // the escorts never had to go
    EXPECT_EQ(gc->allEnemy.size(), 1u);
}

// The escorts fly on after their boss: whatever hits the ship while the reward window is read,
// the ship stays, and the tray still offers the loot before the finish window.
TEST_F(GameControllerTest, AfterTheBossFallsItsEscortCannotTakeTheShipOrTheLoot) {
    GameObject* boss = BossBattle();
    RunTo(Now() + 6);
    ASSERT_EQ(gc->spawnedEnemy.size(), 3u);
    gc->reward.push_back(Live(laser, 1));
    engine->Destroy(boss);
    RunTo(Now() + 3.5);
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    ASSERT_TRUE(WindowsReward::instance->ui->activeSelf());
    HpSystem* hp = PlayerHp();
    ASSERT_TRUE(hp);
    const float hull = hp->hull;
    hp->Damage(1e9f, Weapon::DamageType::Kinetick, false);
    engine->RunSeconds(1);
    ASSERT_TRUE(PlayerHp()) << "destroyed behind the reward window";
    EXPECT_FLOAT_EQ(PlayerHp()->hull, hull);
    EXPECT_TRUE(gc->PlayerAlive());

    WindowsReward::instance->buttonNext->Press();
    ASSERT_EQ(offered.size(), 1u) << "the tray was skipped";
    EXPECT_EQ(offered[0]->GetItemInfo().id, "wpn_laser");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_TRUE(finish[0].win);
}

TEST_F(GameControllerTest, ABossBattleWithoutItsTargetIsWonAtTheFirstPass) {
    DungeonBattle(7, true);
    BuildBattle(0, 3);
    gc->bossBattle = true;
    engine->Step();
    const double start = Now() - kFrame;
    RunTo(start + 3.75 + kSlack);
    EXPECT_EQ(gc->outcome(), Outcome::Win);
    EXPECT_EQ(gc->spawnedEnemy.size(), 3u);
}

TEST_F(GameControllerTest, ADestroyedEnemyCountsAKillAndDropsItsTableScaledByItsLevel) {
    auto* drop = enemy->GetComponent<DropReward>();
    drop->dropCurrencyList.push_back({{Handle<Currency>(common)}, 10, {0, 0}, 0, true});
    enemy->GetComponent<SpaceAI>()->shipLevel = 2;
    std::vector<int> kills;
    missionProgress = [&](int n, GameController::BattleProgress kind) {
        if (kind == GameController::BattleProgress::Kill) kills.push_back(n);
    };
    DungeonBattle(2);
    BuildBattle(0, 3);
    engine->Step();
    RunTo(Now() + 4);
    ASSERT_EQ(gc->spawnedEnemy.size(), 2u);
    // A ship that does not count as a kill still drops.
    gc->spawnedEnemy[1]->GetComponent<DeathCheck>()->isKillCount = false;
    const int level0 = gc->spawnedEnemy[0]->GetComponent<SpaceAI>()->shipLevel;
    const int level1 = gc->spawnedEnemy[1]->GetComponent<SpaceAI>()->shipLevel;
    KillSpawned();
    engine->Step();
    EXPECT_EQ(gc->countEnemyDestroy, 1);
    EXPECT_EQ(kills, std::vector<int>{1});
    ASSERT_EQ(gc->reward.size(), 2u);
    EXPECT_EQ(gc->reward[0]->GetItemInfo().count, static_cast<int>(std::floor((level0 * 0.15f + 1) * 10)));
    EXPECT_EQ(gc->reward[1]->GetItemInfo().count, static_cast<int>(std::floor((level1 * 0.15f + 1) * 10)));
}

TEST_F(GameControllerTest, ADungeonDefeatPaysOnlyTheDropsNotShownInTheGrid) {
    DungeonBattle(2);
    BuildBattle(0, 3);
    engine->Step();
    gc->reward = {Live(internal, 30), Live(common, 40), Live(laser, 1), Live(internal, 5)};
    SetBalance(TC::Common, 0);
    const size_t stockBefore = players->player->items.size();
    Kill(Handle<GameObject>(gc->ShipPlayer()->gameObject()));
    RunTo(Now() + 3.5);
    ASSERT_EQ(gc->outcome(), Outcome::Lose);
    WindowsReward* window = WindowsReward::instance;
    ASSERT_TRUE(window && window->ui->activeSelf());
    EXPECT_EQ(window->textHead->text, LocalizationManager::GetText("id_reward_battle_lost"));
    ASSERT_EQ(window->items.size(), 1u);  // the two run-currency drops, merged
    EXPECT_EQ(window->items[0]->GetItemInfo().count, 35);
    EXPECT_TRUE(finish.empty());
    engine->RunSeconds(1);
    window->buttonNext->Press();
    EXPECT_EQ(Balance(TC::Internal), 35);
    EXPECT_EQ(Balance(TC::Common), 0);
    EXPECT_EQ(players->player->items.size(), stockBefore);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].text, "id_dange_lost");
    EXPECT_FALSE(finish[0].win);
}

TEST_F(GameControllerTest, ACampaignDefeatPaysNothing) {
    run->CreateBattleInCompany({ShipEnemesInBattle{1, Handle<EnemyList>(pool)}}, 0, {Live(common, 100)}, "mode_a", {});
    BuildBattle(0, 3);
    engine->Step();
    gc->reward = {Live(internal, 30)};
    Kill(Handle<GameObject>(gc->ShipPlayer()->gameObject()));
    RunTo(Now() + 3.5);
    ASSERT_EQ(gc->outcome(), Outcome::Lose);
    EXPECT_FALSE(WindowsReward::instance->ui->activeSelf());
    EXPECT_EQ(Balance(TC::Internal), 0);
    EXPECT_EQ(Balance(TC::Common), 0);
}

TEST_F(GameControllerTest, ACampaignWinOpensItsModesAndPaysItsFixedReward) {
    std::vector<ModePlayOpen> opened;
    newModes = [&](const std::vector<ModePlayOpen>& m) { opened = m; };
    ModePlayOpen stage;
    stage.idNextOpenMode = "mode_b";
    run->CreateBattleInCompany({}, 0, {Live(common, 100)}, "mode_a", {stage});
    BuildBattle(0, 3);
    engine->Step();
    gc->reward = {Live(internal, 30)};  // drops of a campaign battle are not paid
    RunTo(Now() + 3.5);
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].idNextOpenMode, "mode_b");
    engine->RunSeconds(1);
    WindowsReward::instance->buttonNext->Press();
    EXPECT_EQ(Balance(TC::Common), 100);
    EXPECT_EQ(Balance(TC::Internal), 0);
}

TEST_F(GameControllerTest, ADungeonWinStoresTheFractionsLeftAndTheNextBattleStartsWithThem) {
    DungeonBattle(1);
    BuildBattle(0, 3);
    engine->Step();
    RunTo(Now() + 3.5);
    KillSpawned();
    PlayerHp()->hull = 250;
    PlayerHp()->armor = 0;
    gc->reward.push_back(Live(laser, 1));
    gc->reward.push_back(Live(internal, 12));
    RunTo(Now() + 6.5);
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    engine->RunSeconds(1);
    WindowsReward::instance->buttonNext->Press();
    EXPECT_TRUE(run->battleInfo->isWin);
    ASSERT_EQ(offered.size(), 1u);  // only what the grid shows goes to the reward inventory
    EXPECT_EQ(offered[0]->GetItemInfo().id, "wpn_laser");
    EXPECT_EQ(Balance(TC::Internal), 12);
    auto saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->procHpShip, 0.25f);
    EXPECT_FLOAT_EQ(saved->procArmorShip, 0.0f);
    EXPECT_TRUE(finish.empty());  // not the run's last battle

    // The program restarts on the map; the next battle of the run starts with those fractions.
    Restart();
    PrepareTemplates();
    run->CreateBattleInDange({ShipEnemesInBattle{1, Handle<EnemyList>(pool)}}, 0, 5, 8, {}, false);
    BuildBattle(0, 3);
    engine->Step();
    ASSERT_TRUE(PlayerHp());
    EXPECT_FLOAT_EQ(PlayerHp()->hull, 250);
    EXPECT_FLOAT_EQ(PlayerHp()->armor, 0);
    EXPECT_FLOAT_EQ(PlayerHp()->shield, 100);
}

TEST_F(GameControllerTest, WinningTheRunsLastBattleOpensItsModesAndTheFinishWindow) {
    std::vector<ModePlayOpen> opened;
    std::vector<GameController::BattleProgress> progress;
    newModes = [&](const std::vector<ModePlayOpen>& m) { opened = m; };
    missionProgress = [&](int, GameController::BattleProgress kind) { progress.push_back(kind); };
    ModePlayOpen stage;
    stage.idNextOpenMode = "mode_c";
    run->CreateNewDange("layout", 1, {stage});
    run->CreateBattleInDange({}, 0, 9, 0, {}, true);
    BuildBattle(0, 3);
    engine->Step();
    RunTo(Now() + 3.5);
    ASSERT_EQ(gc->outcome(), Outcome::Win);  // nothing dropped: the reward step passes at once
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].text, "id_dange_complite");
    EXPECT_TRUE(finish[0].win);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].idNextOpenMode, "mode_c");
    EXPECT_EQ(progress, std::vector<GameController::BattleProgress>{GameController::BattleProgress::CompliteDange});
}

// The program closed while the boss's reward window was open: the run already holds the win as
// the boss's, its modes are raised and the finished run counted, once; the finish window waits
// for the tray.
TEST_F(GameControllerTest, TheBossWinIsInTheRunAndCountedBeforeItsRewardWindowCloses) {
    CountModesAndRuns();
    WinDungeonBattle(true, {Live(laser, 1)});
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    engine->RunSeconds(1);
    ASSERT_TRUE(WindowsReward::instance->ui->activeSelf());

    auto saved = SavedRun();
    ASSERT_TRUE(saved && saved->battleWon);
    EXPECT_TRUE(saved->battleWon->isWin);
    EXPECT_TRUE(saved->battleWon->isFinishBattle);
    ASSERT_EQ(saved->battleWon->loot.size(), 1u);
    EXPECT_EQ(saved->battleWon->loot[0].id, "wpn_laser");
    EXPECT_EQ(modesOpened, 1);
    EXPECT_EQ(runsCounted, 1);
    EXPECT_TRUE(finish.empty());

    WindowsReward::instance->buttonNext->Press();
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_TRUE(finish[0].win);
    EXPECT_EQ(modesOpened, 1);
    EXPECT_EQ(runsCounted, 1);
}

// A program killed between any two saves of a win, in the very frame the last enemy falls: every
// folder it could leave behind that holds the run's record of the win also holds the battle's pay
// (the run currency and the experience) and, after the boss, the opened modes and the counted run,
// which nothing would pay or count again once the record is there.
class GameControllerKillTest : public GameControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameControllerKillTest, EverySaveOfAWinThatHoldsTheWinHoldsItsPayAlready) {
    const bool boss = GetParam();
    SetBalance(TC::Internal, 0);
    SetBalance(TC::Exp, 0);
    CountModesAndRuns();
    int winsSeen = 0;
    saves->onChanged = [&](const std::string& name) {
        if (name != SaveManager::FileName(SaveManager::TypeSave::GameInfo)) return;
        auto kept = SavedRun();
        if (!kept || !kept->battleWon) return;
        ++winsSeen;
        auto player = saves->GetSave<Player>(SaveManager::TypeSave::Player);
        ASSERT_TRUE(player);
        auto count = [&](Component* currency) {
            const std::string id = dynamic_cast<IItem*>(currency)->GetItemInfo().id;
            for (const ItemInfo& it : player->items)
                if (it.id == id) return it.count;
            return 0;
        };
        EXPECT_EQ(count(internal), 12);
        EXPECT_EQ(count(exp), 30);
        EXPECT_EQ(modesOpened, boss ? 1 : 0);
        EXPECT_EQ(runsCounted, boss ? 1 : 0);
    };
    WinDungeonBattle(boss, {Live(laser, 1), Live(internal, 12), Live(exp, 30)});
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    saves->onChanged = nullptr;
    EXPECT_GT(winsSeen, 0) << "the win is saved with the battle";
}

INSTANTIATE_TEST_SUITE_P(MapBattleAndBoss, GameControllerKillTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Boss" : "MapBattle"; });

// The program closed while a map battle's reward window was open: the run already holds the
// win, the loot for the hold and the experience, and the stock has the run currency.
TEST_F(GameControllerTest, AMapWinIsInTheRunBeforeItsRewardWindowAndTheTrayClose) {
    DungeonBattle(1);
    BuildBattle(0, 3);
    engine->Step();
    RunTo(Now() + 3.5);
    KillSpawned();
    gc->reward.push_back(Live(laser, 1));
    gc->reward.push_back(Live(internal, 12));
    gc->reward.push_back(Live(exp, 30));
    RunTo(Now() + 6.5);
    ASSERT_EQ(gc->outcome(), Outcome::Win);
    engine->RunSeconds(1);
    ASSERT_TRUE(WindowsReward::instance->ui->activeSelf());

    auto check = [this](const char* when, bool lootWaiting) {
        SCOPED_TRACE(when);
        auto saved = SavedRun();
        ASSERT_TRUE(saved);
        ASSERT_TRUE(saved->battleWon);
        EXPECT_TRUE(saved->battleWon->isWin);
        EXPECT_EQ(saved->battleWon->id, 4);
        EXPECT_EQ(saved->battleWon->idCell, 7);
        if (lootWaiting) {
            ASSERT_EQ(saved->battleWon->loot.size(), 1u);
            EXPECT_EQ(saved->battleWon->loot[0].id, "wpn_laser");
        } else {
            EXPECT_TRUE(saved->battleWon->loot.empty());
        }
        EXPECT_EQ(saved->getExp, 30);
        EXPECT_EQ(Balance(TC::Internal), 12);
    };
    check("reward window open", true);
    // Taking the reward does not credit the run currency a second time; the tray then takes the
    // loot, and the win waits for the map.
    WindowsReward::instance->buttonNext->Press();
    ASSERT_EQ(offered.size(), 1u);
    check("tray closed", false);
    Restart();
    check("after a restart", false);
}
