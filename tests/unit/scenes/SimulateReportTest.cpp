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
}  // namespace
