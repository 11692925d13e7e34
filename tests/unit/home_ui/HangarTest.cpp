#include <gtest/gtest.h>

#include "core/ShipInfo.h"
#include "home_ui/Hangar.h"

TEST(HangarTest, TheCarouselWrapsWithOneAndWithManyShipsAndAnEmptyListStaysPut) {
    struct Case {
        int index, count, want;
    } cases[] = {
        {1, 1, 0},  {-1, 1, 0}, {0, 1, 0},  // one ship: both arrows stay on it
        {3, 3, 0},  {-1, 3, 2}, {1, 3, 1},  // past either end of many
        {-4, 3, 2}, {7, 3, 1},              // more than one turn
        {1, 0, 0},  {-1, 0, 0},             // no ship at all
    };
    for (const Case& c : cases) EXPECT_EQ(Hangar::Wrap(c.index, c.count), c.want) << c.index << " of " << c.count;
}

TEST(HangarTest, LevelsClimbToGradeTimesTwentyThenTheGradeStepsUntilTheShipIsComplete) {
    ShipInfo s;
    s.gradeMax = 2;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 45; ++i) {
        seen.emplace_back(s.level, s.grade);
        s.LevelUp();
    }
    EXPECT_EQ(seen[19], (std::pair{20, 1})) << "level 20 is the cap of grade 1";
    EXPECT_EQ(seen[20], (std::pair{20, 2})) << "at the cap the step is a grade";
    EXPECT_EQ(seen[21], (std::pair{21, 2}));
    EXPECT_EQ(seen[40], (std::pair{40, 2}));
    EXPECT_TRUE(Hangar::IsComplete(s)) << "grade 2 of 2 at level 40: the upgrade button goes dark";
    EXPECT_EQ(seen[44], (std::pair{40, 2})) << "a complete ship does not move";
    s.grade = 1;
    EXPECT_FALSE(Hangar::IsComplete(s));
}
