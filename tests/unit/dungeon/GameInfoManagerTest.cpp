#include <gtest/gtest.h>

#include "core/DateText.h"
#include "dungeon/RunWorld.h"
#include "items/FakeHpValues.h"

namespace {
using TC = Currency::TypeCurrencies;

class GameInfoManagerTest : public RunWorld {
protected:
    void NewRun() {
        ModePlayOpen open;
        open.idNextOpenMode = "mode_next";
        run->CreateNewDange("layout_a", 4, {open});
    }
};
}  // namespace

TEST_F(GameInfoManagerTest, AFreshInstallHasNoRun) {
    EXPECT_FALSE(run->dangeInfo.isCreating);
    EXPECT_EQ(run->dangeInfo, DangeInfo());
    EXPECT_EQ(run->dangeInfo.GetCompliteStars(), 0);
    EXPECT_FALSE(run->battleInfo);
    EXPECT_FALSE(HasFile("GameInfo"));
}

TEST_F(GameInfoManagerTest, HullAndArmourChangesAreCappedFlooredAndSaved) {
    struct Case {
        bool hull;
        float start, proc, expected;
    } cases[] = {
        {true, 0.8f, 0.5f, 1.0f},    {true, 0.3f, -2.0f, 0.01f}, {true, 0.5f, -0.5f, 0.01f}, {true, 0.4f, 0.1f, 0.5f},
        {false, 0.5f, -1.0f, 0.01f}, {false, 0.9f, 0.25f, 1.0f}, {false, 0.2f, -0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        float& field = c.hull ? run->dangeInfo.procHpShip : run->dangeInfo.procArmorShip;
        field = c.start;
        c.hull ? run->AddHp(c.proc) : run->AddArmor(c.proc);
        EXPECT_NEAR(field, c.expected, 1e-6) << c.hull << " " << c.start << " " << c.proc;
        auto saved = SavedRun();
        ASSERT_TRUE(saved);
        EXPECT_NEAR(c.hull ? saved->procHpShip : saved->procArmorShip, c.expected, 1e-6);
    }
}

TEST_F(GameInfoManagerTest, SaveHpSystemStoresTheFractionsLeftAtTheDamageModelsLevel) {
    FakeHpValues hp(0, 400, 1000);
    hp.hull = 250;
    hp.armor = 0;
    run->SaveHpSystem(hp);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.25f);
    EXPECT_FLOAT_EQ(run->dangeInfo.procArmorShip, 0.0f);
    ASSERT_TRUE(SavedRun());
    EXPECT_FLOAT_EQ(SavedRun()->procHpShip, 0.25f);

    // The maxima are those of the model's level: hull 1000 at level 2 is 1000 + 1000 * 0.1 * 4.
    hp.levelStats = 2;
    hp.hull = 700;
    hp.armor = 280;
    run->SaveHpSystem(hp);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.5f);
    EXPECT_FLOAT_EQ(run->dangeInfo.procArmorShip, 0.5f);

    // A model without armour must not write NaN into the run.
    FakeHpValues bare(0, 0, 1000);
    bare.hull = 1000;
    run->SaveHpSystem(bare);
    EXPECT_FLOAT_EQ(run->dangeInfo.procArmorShip, 0.0f);
    ASSERT_TRUE(SavedRun());
    EXPECT_FLOAT_EQ(SavedRun()->procArmorShip, 0.0f);
}

TEST_F(GameInfoManagerTest, CreatingARunCopiesTheHangarShipAddsTheStandardModuleAndZeroesTheRunCurrency) {
    HangarShip().activeModules.clear();
    SetBalance(TC::Internal, 75);
    SetBalance(TC::Common, 300);
    // A clock that stands still, so that the run's start date cannot tick past the expected one.
    auto clock = std::make_shared<ManualClock>(DateTime::FromCivil(2026, 3, 4, 5, 6, 7));
    engine->SetClock(clock);
    NewRun();

    const DangeInfo& d = run->dangeInfo;
    EXPECT_TRUE(d.isCreating);
    EXPECT_EQ(d.idStructure, "layout_a");
    EXPECT_EQ(d.levelEnemy, 4);
    ASSERT_EQ(d.modePlayOpens.size(), 1u);
    EXPECT_EQ(d.modePlayOpens[0].idNextOpenMode, "mode_next");
    EXPECT_EQ(d.dateBegin, DateText::Write(DateTime::FromCivil(2026, 3, 4, 5, 6, 7)));
    EXPECT_FLOAT_EQ(d.procHpShip, 1);
    ASSERT_TRUE(d.currentShip);
    EXPECT_EQ(d.currentShip->id, "ship_a");
    ASSERT_EQ(d.currentShip->activeModules.size(), 1u);
    EXPECT_EQ(d.currentShip->activeModules[0].id, "std_gun");
    EXPECT_TRUE(HangarShip().activeModules.empty());
    EXPECT_EQ(Balance(TC::Internal), 0);
    EXPECT_EQ(Balance(TC::Common), 300);
    ASSERT_TRUE(SavedRun());
    EXPECT_EQ(*SavedRun(), d);

    // A ship that has an active module keeps its own fitting, and later hangar changes stay out.
    ItemInfo laserInfo = laser->moduleInfo;
    HangarShip().activeModules = {laserInfo};
    NewRun();
    ASSERT_EQ(run->dangeInfo.currentShip->activeModules.size(), 1u);
    EXPECT_EQ(run->dangeInfo.currentShip->activeModules[0].id, "wpn_laser");
    HangarShip().activeModules.clear();
    EXPECT_EQ(run->dangeInfo.currentShip->activeModules.size(), 1u);
}

TEST_F(GameInfoManagerTest, DeletingARunRemovesTheFileAndItsCountersAcrossARestart) {
    NewRun();
    run->dangeInfo.countEnemyDestroy = 9;
    run->SaveStageDange();
    SetBalance(TC::Internal, 40);
    ASSERT_TRUE(HasFile("GameInfo"));

    run->DeleteGameInfo();
    EXPECT_FALSE(run->dangeInfo.isCreating);
    EXPECT_EQ(run->dangeInfo.countEnemyDestroy, 9);  // kept in memory until the next run
    EXPECT_EQ(Balance(TC::Internal), 0);
    EXPECT_FALSE(HasFile("GameInfo"));

    Restart();
    EXPECT_FALSE(run->dangeInfo.isCreating);
    EXPECT_EQ(run->dangeInfo.countEnemyDestroy, 0);
    EXPECT_EQ(Balance(TC::Internal), 0);
}

// Saves made inside a batch reach the file once, as it closes (nested batches with the outer
// one), and a run deleted inside a batch is not written back by it.
TEST_F(GameInfoManagerTest, ABatchWritesTheRunOnceWhenItClosesAndNeverBringsADeletedRunBack) {
    NewRun();
    int writes = 0;
    saves->onChanged = [&](const std::string& name) {
        if (name == "GameInfo") ++writes;
    };
    {
        GameInfoManager::SaveBatch outer(run);
        run->AddHp(-0.5f);
        {
            GameInfoManager::SaveBatch inner(run);
            run->AddArmor(-0.25f);
        }
        EXPECT_EQ(writes, 0) << "the inner batch waits for the outer one";
        EXPECT_FLOAT_EQ(SavedRun()->procHpShip, 1.0f);
    }
    EXPECT_EQ(writes, 1);
    auto saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->procHpShip, 0.5f);
    EXPECT_FLOAT_EQ(saved->procArmorShip, 0.75f);
    {
        GameInfoManager::SaveBatch batch(run);
        run->AddHp(0.25f);
        run->DeleteGameInfo();
    }
    EXPECT_FALSE(HasFile("GameInfo"));
    saves->onChanged = nullptr;
}

TEST_F(GameInfoManagerTest, BattleRecordsCopyTheirShipAndIgnoreWhatADungeonDoesNotUse) {
    NewRun();
    ModePlayOpen open;
    open.idNextOpenMode = "ignored";
    std::vector<ItemRef> prize = {Live(common, 500)};

    run->CreateBattleInDange({ShipEnemesInBattle{3, {}}}, 7, 5, 12, {open}, true);
    ASSERT_TRUE(run->battleInfo);
    const BattleInfo& b = *run->battleInfo;
    EXPECT_EQ(b.typeBattle, BattleInfo::TypeBattle::Dange);
    EXPECT_FALSE(b.openNextMode);
    EXPECT_TRUE(b.reward.empty());
    EXPECT_EQ(b.enemes.size(), 1u);
    EXPECT_EQ(b.enemyLevel, 7);
    EXPECT_EQ(b.id, 5);
    EXPECT_EQ(b.idCell, 12);
    EXPECT_TRUE(b.isFinishBattle);
    EXPECT_FALSE(b.isWin);
    EXPECT_EQ(b.shipPlayer, *run->dangeInfo.currentShip);
    run->battleInfo->shipPlayer.level = 9;
    EXPECT_EQ(run->dangeInfo.currentShip->level, 1);

    HangarShip().activeModules.clear();
    run->CreateBattleInCompany({}, 3, prize, "mode_a", {open});
    const BattleInfo& c = *run->battleInfo;
    EXPECT_EQ(c.typeBattle, BattleInfo::TypeBattle::Company);
    ASSERT_TRUE(c.openNextMode);
    EXPECT_EQ(c.openNextMode->at(0).idNextOpenMode, "ignored");
    EXPECT_EQ(c.idCompany, "mode_a");
    ASSERT_EQ(c.reward.size(), 1u);
    EXPECT_EQ(c.shipPlayer.id, "ship_a");
    ASSERT_EQ(c.shipPlayer.activeModules.size(), 1u);
    EXPECT_EQ(c.shipPlayer.activeModules[0].id, "std_gun");
    EXPECT_TRUE(HangarShip().activeModules.empty());
}

TEST_F(GameInfoManagerTest, ACampaignRewardTravelsToTheBattleSceneAndIsFreedWithItsRecord) {
    engine->scenes.Register(5, "Fight", [](Engine&, Scene& scene) { scene.CreateObject("Arena"); });
    ItemRef prize = Live(common, 300);
    run->CreateBattleInCompany({}, 0, {prize}, "mode_a", {});
    ASSERT_TRUE(engine->scenes.LoadSceneNow(5));
    engine->Step();
    ASSERT_TRUE(prize);  // survived the scene change
    EXPECT_EQ(run->battleInfo->reward[0]->GetItemInfo().count, 300);

    ItemRef next = Live(common, 10);
    run->CreateBattleInCompany({}, 0, {next}, "mode_a", {});
    engine->Step();
    EXPECT_FALSE(prize);  // the replaced record's reward is gone
    EXPECT_TRUE(next);
}

// What a restart keeps, by the moment the program closed.
TEST_F(GameInfoManagerTest, ARestartResumesTheRunAsLastSaved) {
    NewRun();
    run->SaveMap({StarInfo(StarInfo::TypeStatusStar::Complite, StarInfo::TypeStar::Event, 0, 3, {1, 2}, {4, 4}),
                  StarInfo(StarInfo::TypeStatusStar::Open, StarInfo::TypeStar::Battle, 1, 4, {1, 2}, {4, 4})});
    run->AddHp(-0.4f);

    // Closed on the map: the same map, fractions and counters.
    Restart();
    EXPECT_TRUE(run->dangeInfo.isCreating);
    EXPECT_EQ(run->dangeInfo.infoStars.size(), 2u);
    EXPECT_EQ(run->dangeInfo.GetCompliteStars(), 1);
    EXPECT_EQ(run->dangeInfo.GetOpenStars(), 1);
    EXPECT_EQ(run->dangeInfo.GetCompliteEventStars(), 1);
    EXPECT_EQ(run->dangeInfo.GetCompliteBattleStars(), 0);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.6f);

    // Closed in a battle: the battle is gone, the star still open, hull as before the battle.
    run->CreateBattleInDange({}, 1, 1, 4, {}, false);
    run->dangeInfo.procHpShip = 0.1f;  // the fight itself changes nothing that is saved
    Restart();
    EXPECT_FALSE(run->battleInfo);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.6f);
    EXPECT_EQ(run->dangeInfo.GetOpenStars(), 1);

    // Closed after a won battle: the fractions saved at the win, the star still open.
    run->CreateBattleInDange({}, 1, 1, 4, {}, false);
    FakeHpValues hp(0, 400, 1000);
    hp.hull = 250;
    run->SaveHpSystem(hp);
    Restart();
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.25f);
    EXPECT_FLOAT_EQ(run->dangeInfo.procArmorShip, 0.0f);
    EXPECT_EQ(run->dangeInfo.GetOpenStars(), 1);

    // Closed in the finish window: no run.
    run->DeleteGameInfo();
    Restart();
    EXPECT_FALSE(run->dangeInfo.isCreating);
    EXPECT_TRUE(run->dangeInfo.infoStars.empty());
}
