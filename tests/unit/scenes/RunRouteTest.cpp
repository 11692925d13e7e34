/*
 * Plays runs through RunRoute without a battle scene and checks the map state, the star list and
 * the saved record after each step. A test creates a run, enters the map so that a star opens,
 * fights, and enters again, and it is this next Enter that turns the battle's result into
 * progress. Both sides share the run object: dangeInfo holds the stars, battleInfo the last
 * battle.
 */
#include <gtest/gtest.h>

#include "dungeon/RunWorld.h"
#include "scenes/RunRoute.h"

namespace {
using Status = StarInfo::TypeStatusStar;
using RunRoute::MapState;

class RunRouteTest : public RunWorld {
protected:
    void NewRun() { run->CreateNewDange(RunRoute::kIdStructure, 2, {}); }

    // Plays the next battle of the route to the given outcome, as the battle scene would.
    std::string Fight(bool win) {
        // The pool name is ignored, so every wave draws on the same enemy list.
        std::string scene = RunRoute::StartNextBattle(*run, [this](const std::string&) { return Pool(); });
        // No battle record exists when there was nothing to start, hence the check before the
        // result is written.
        if (run->battleInfo) run->battleInfo->isWin = win;
        return scene;
    }
    // Created on first use and kept in pool_, so later fights reuse one template.
    Handle<EnemyList> Pool() {
        if (!pool_) pool_ = engine->CreateTemplate("Pool")->AddComponent<EnemyList>();
        return pool_;
    }
    std::vector<std::pair<int, Status>> Stars() const {
        std::vector<std::pair<int, Status>> out;
        for (const StarInfo& s : run->dangeInfo.infoStars) out.emplace_back(s.id, s.typeStatus);
        return out;
    }

private:
    Handle<EnemyList> pool_;
};
}  // namespace

TEST_F(RunRouteTest, WithoutARunTheMapHasNothingToShow) {
    EXPECT_EQ(RunRoute::Enter(*run), MapState::NoRun);
    // The enemy lookup is null, so the empty scene name has to come back without a call to it.
    EXPECT_EQ(RunRoute::StartNextBattle(*run, nullptr), "");
    EXPECT_FALSE(run->battleInfo);
    EXPECT_FALSE(HasFile("GameInfo"));
}

TEST_F(RunRouteTest, ANewRunOpensTheFirstStarAndSavesIt) {
    NewRun();
    EXPECT_EQ(RunRoute::Enter(*run), MapState::InProgress);
    using P = std::pair<int, Status>;
    EXPECT_EQ(Stars(), (std::vector<P>{{0, Status::Open}}));
    ASSERT_TRUE(SavedRun());
    EXPECT_EQ(SavedRun()->infoStars, run->dangeInfo.infoStars);
    // Entering again without a battle changes nothing.
    EXPECT_EQ(RunRoute::Enter(*run), MapState::InProgress);
    EXPECT_EQ(Stars(), (std::vector<P>{{0, Status::Open}}));
    const RunRoute::Progress p = RunRoute::ProgressOf(run->dangeInfo);
    EXPECT_EQ(p.completed, 0);
    // The total counts the boss stage too, so a run that stands before the boss shows one less
    // than the total as completed.
    EXPECT_EQ(p.total, static_cast<int>(RunRoute::Stages().size()));
    EXPECT_FALSE(p.bossNext);
}

TEST_F(RunRouteTest, TheNextBattleIsDescribedFromTheOpenStar) {
    NewRun();
    RunRoute::Enter(*run);
    EXPECT_EQ(Fight(false), RunRoute::Stages()[0].scene);
    ASSERT_TRUE(run->battleInfo);
    const BattleInfo& b = *run->battleInfo;
    EXPECT_EQ(b.typeBattle, BattleInfo::TypeBattle::Dange);
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(b.idCell, run->dangeInfo.infoStars[0].idCell);
    // The level is the second argument NewRun gives to CreateNewDange.
    EXPECT_EQ(b.enemyLevel, 2);
    EXPECT_FALSE(b.isFinishBattle);
    // An assert, because the next line indexes the first wave.
    ASSERT_EQ(b.enemes.size(), RunRoute::Stages()[0].waves.size());
    EXPECT_EQ(b.enemes[0].count, RunRoute::Stages()[0].waves[0].count);
    EXPECT_EQ(b.shipPlayer.id, HangarShip().id);
}

// Only a won battle whose star is still open completes it, and only once.
TEST_F(RunRouteTest, AWonBattleCompletesItsStarOnceAndOpensTheNext) {
    using P = std::pair<int, Status>;
    struct Case {
        const char* what;
        bool win;
        int cellShift;
        std::vector<P> stars;
    };
    const std::vector<Case> cases = {
        {"lost", false, 0, {{0, Status::Open}}},
        {"won elsewhere", true, 5, {{0, Status::Open}}},
        {"won", true, 0, {{0, Status::Complite}, {1, Status::Open}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh run; otherwise the stars and the save of the case before
        // would carry over.
        Restart();
        run->DeleteGameInfo();
        NewRun();
        RunRoute::Enter(*run);
        Fight(c.win);
        // A shift of 5 makes a won record point at another cell than the open star's, so star 0
        // must stay open.
        run->battleInfo->idCell += c.cellShift;
        EXPECT_EQ(RunRoute::Enter(*run), MapState::InProgress);
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(SavedRun()->infoStars, run->dangeInfo.infoStars);
        // The same record on a later visit completes nothing more.
        RunRoute::Enter(*run);
        EXPECT_EQ(Stars(), c.stars);
    }
}

TEST_F(RunRouteTest, TheRouteEndsWithTheBossAndAWonBossReadsAsVictory) {
    NewRun();
    RunRoute::Enter(*run);
    const auto& stages = RunRoute::Stages();
    ASSERT_GE(stages.size(), 2u);
    ASSERT_TRUE(stages.back().boss);
    // Stops one short of the end: with 5 stages it wins 4 and leaves the boss unfought.
    for (size_t i = 0; i + 1 < stages.size(); ++i) {
        EXPECT_EQ(Fight(true), stages[i].scene);
        EXPECT_EQ(RunRoute::Enter(*run), MapState::InProgress);
    }
    RunRoute::Progress p = RunRoute::ProgressOf(run->dangeInfo);
    EXPECT_EQ(p.completed, static_cast<int>(stages.size()) - 1);
    EXPECT_TRUE(p.bossNext);
    // The boss is not an open star, so bossNext is what tells this state from a run with a star to
    // fly to.
    EXPECT_EQ(run->dangeInfo.GetOpenStars(), 0);

    // The progress survives a restart of the program.
    Restart();
    EXPECT_EQ(RunRoute::Enter(*run), MapState::InProgress);
    EXPECT_TRUE(RunRoute::ProgressOf(run->dangeInfo).bossNext);

    EXPECT_EQ(Fight(true), stages.back().scene);
    ASSERT_TRUE(run->battleInfo);
    EXPECT_TRUE(run->battleInfo->isFinishBattle);
    EXPECT_EQ(run->battleInfo->idCell, 0);
    // The finish closes the run; the map then shows the victory, and home nothing to continue.
    run->DeleteGameInfo();
    EXPECT_EQ(RunRoute::Enter(*run), MapState::Victory);
    // Only isWin changes between the two calls: with the run deleted, the battle record alone
    // decides between Victory and NoRun.
    run->battleInfo->isWin = false;
    EXPECT_EQ(RunRoute::Enter(*run), MapState::NoRun);
}
