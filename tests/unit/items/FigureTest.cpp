// How figure lists write a number of each kind.
#include <gtest/gtest.h>

#include "items/Figure.h"

using Kind = Figure::Kind;

TEST(Figure, EachKindIsWrittenRoundedAsItCounts) {
    struct Case {
        float value;
        Kind kind;
        const char* want;
    };
    const Case cases[] = {
        // Rounds in a magazine: the battle drops the fraction.
        {12.12f, Kind::Count, "12"},
        {12.99f, Kind::Count, "12"},
        {3, Kind::Count, "3"},
        {0, Kind::Count, "0"},
        // Chances and resistances: one decimal at most, as a percentage.
        {5.025f, Kind::Percent, "5%"},
        {8.06f, Kind::Percent, "8.1%"},
        {60, Kind::Percent, "60%"},
        {-0.01f, Kind::Percent, "0%"},
        // Fire timings keep hundredths.
        {0.7f, Kind::Seconds, "0.7"},
        {0.06f, Kind::Seconds, "0.06"},
        {3.004f, Kind::Seconds, "3"},
        // The rest: one decimal, trailing zeros dropped.
        {8.16f, Kind::Amount, "8.2"},
        {8.25f, Kind::Amount, "8.3"},
        {120, Kind::Amount, "120"},
        {1234567.8f, Kind::Amount, "1234567.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(Figure::Write(c.value, c.kind), c.want);
    }
}
