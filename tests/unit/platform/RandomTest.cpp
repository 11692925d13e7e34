/*
 * Checks that the random source excludes the top of a whole-number range, can reach both ends of a
 * real range, and repeats its sequence for a given seed. Every generator gets a fixed seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"

TEST(Random, WholeNumberRangeExcludesItsMaximum) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(r.Range(5, 5), 5);
    // A maximum at or below the minimum yields the minimum: (5, 5) gives 5 and (7, 2) gives 7.
    EXPECT_EQ(r.Range(7, 2), 7);
    // Extreme spans do not overflow.
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, RealRangeReachesBothBounds) {
    // 24 random bits are spread over [0, 1] with both ends included; find draws at the ends.
    Random r(2);
    bool low = false, high = false;
    // With 2^24, about 16.8 million, equally likely values, 80 million draws should meet each end
    // nearly five times.
    for (long i = 0; i < 80'000'000 && !(low && high); ++i) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        low |= v == -2.0f;
        high |= v == 3.0f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(Random, SameSeedSameSequenceDifferentSeedDifferent) {
    Random a(42), b(42), c(43);
    int same = 0, diff = 0;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        same += x == b.NextU32();
        diff += x != c.NextU32();
    }
    EXPECT_EQ(same, 100);
    EXPECT_GT(diff, 95);
}
