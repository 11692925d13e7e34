// The balance report's arithmetic: the Wilson interval against worked values (it must stay inside
// [0, 1] at the edges, where the plain normal interval leaves it), the median of odd and even
// counts, and a summary in which runs that crashed, hung or did not end count as no win.
#include <gtest/gtest.h>

#include "scenes/SimulateReport.h"

namespace {
TEST(SimulateReportTest, WilsonIntervalMatchesWorkedValues) {
    struct Case {
        int wins, runs;
        double low, high;
    };
    const Case cases[] = {
        {8, 10, 0.4902, 0.9433}, {0, 8, 0.0, 0.3244}, {200, 200, 0.9812, 1.0},    {100, 200, 0.4314, 0.5686},
        {1, 1, 0.2065, 1.0},     {0, 0, 0.0, 0.0},    {170, 200, 0.7939, 0.8929},
    };
    for (const Case& c : cases) {
        const SimulateMath::Interval i = SimulateMath::Wilson(c.wins, c.runs);
        EXPECT_NEAR(i.low, c.low, 5e-4) << c.wins << "/" << c.runs;
        EXPECT_NEAR(i.high, c.high, 5e-4) << c.wins << "/" << c.runs;
    }
}

TEST(SimulateReportTest, MedianOfOddEvenAndNoValues) {
    EXPECT_DOUBLE_EQ(SimulateMath::Median({5, 1, 3}), 3);
    EXPECT_DOUBLE_EQ(SimulateMath::Median({4, 1, 3, 10}), 3.5);
    EXPECT_DOUBLE_EQ(SimulateMath::Median({7}), 7);
    EXPECT_DOUBLE_EQ(SimulateMath::Median({}), 0);
}

TEST(SimulateReportTest, OnlyWinsCountAndLossesAreSortedByWhere) {
    using End = SimulatedRun::End;
    auto run = [](End end, double minutes, int star = -2, const char* scene = "", const char* killer = "") {
        SimulatedRun r;
        r.end = end;
        r.seconds = minutes * 60;
        r.lostStar = star;
        r.lostScene = scene;
        r.killer = killer;
        r.runCurrency = 100;
        r.credits = end == End::Won ? 100 : 40;
        return r;
    };
    const std::vector<SimulatedRun> runs = {
        run(End::Won, 20),
        run(End::Won, 30),
        run(End::Lost, 10, 3, "battle_drift", "raider@7"),
        run(End::Lost, 12, -1, "battle_warden_lair", "boss_renegade@12"),
        run(End::Lost, 14, 3, "battle_drift", "raider@4"),
        run(End::Crashed, 0),
        run(End::Hung, 0),
        run(End::Unfinished, 0),
    };
    const SimulationSummary s = SimulationSummary::Of(runs, "dange_frontier", "easy", "easy_campaign");
    EXPECT_EQ(s.runs, 8);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 3);
    EXPECT_EQ(s.crashed + s.hung + s.unfinished, 3);
    // 2 of 8, not 2 of the 5 that ended.
    EXPECT_DOUBLE_EQ(s.winRate, 0.25);
    EXPECT_NEAR(s.interval.high, SimulateMath::Wilson(2, 8).high, 1e-12);
    // Lengths and currencies over the runs that ended.
    EXPECT_DOUBLE_EQ(s.medianMinutes, 14);
    EXPECT_DOUBLE_EQ(s.medianWonMinutes, 25);
    EXPECT_DOUBLE_EQ(s.meanCredits, (100 + 100 + 40 * 3) / 5.0);
    EXPECT_EQ(s.lostAtStar.at("star 3"), 2);
    EXPECT_EQ(s.lostAtStar.at("boss"), 1);
    EXPECT_EQ(s.lostInScene.at("battle_drift"), 2);
    // The enemy's level is dropped: raiders at levels 7 and 4 are one row.
    EXPECT_EQ(s.lostToEnemy.at("raider"), 2);
    const std::string md = s.Markdown();
    EXPECT_NE(md.find("| 2 | 3 | 1 | 1 | 1 | 25.0 %"), std::string::npos) << md;
    EXPECT_NE(md.find("crashed"), std::string::npos);
}

// A person's run length: the bot's battle time stretched, plus the screens between the battles;
// the summary takes the won runs' shape only (a lost run is cut short).
TEST(SimulateReportTest, PersonRunLengthFromTheWonRunsShape) {
    SimulateMath::PersonPace pace;
    pace.slowdown = 2;
    pace.perBattle = 30;
    pace.perEvent = 40;
    pace.perPurchase = 10;
    pace.perRun = 60;
    // 300 s of bot battles over 10 battles, 6 events, 2 purchases: 600 + 300 + 240 + 20 + 60 s.
    EXPECT_DOUBLE_EQ(SimulateMath::PersonMinutes(300, 10, 6, 2, pace), 1220.0 / 60);
    EXPECT_DOUBLE_EQ(SimulateMath::PersonMinutes(0, 0, 0, 0, pace), 1.0);

    using End = SimulatedRun::End;
    auto run = [](End end, int battles, int events, double battleSeconds) {
        SimulatedRun r;
        r.end = end;
        r.battles = battles;
        r.events = events;
        r.shopPurchases = 1;
        r.battleSeconds = battleSeconds;
        r.seconds = battleSeconds + 60;
        return r;
    };
    const std::vector<SimulatedRun> runs = {run(End::Won, 12, 6, 400), run(End::Won, 14, 8, 500),
                                            run(End::Won, 13, 7, 450), run(End::Lost, 3, 1, 90)};
    const SimulationSummary s = SimulationSummary::Of(runs, "dange_frontier", "medium", "medium_campaign");
    EXPECT_DOUBLE_EQ(s.wonBattles, 13);
    EXPECT_DOUBLE_EQ(s.wonEvents, 7);
    EXPECT_DOUBLE_EQ(s.wonBattleSeconds, 450);
    SimulateMath::PersonPace slow, quick;
    slow.slowdown = 3;
    quick.slowdown = 2;
    EXPECT_DOUBLE_EQ(s.personMinutesSlow, SimulateMath::PersonMinutes(450, 13, 7, 1, slow));
    EXPECT_DOUBLE_EQ(s.personMinutesQuick, SimulateMath::PersonMinutes(450, 13, 7, 1, quick));
    EXPECT_LT(s.personMinutesQuick, s.personMinutesSlow);
}
}  // namespace
