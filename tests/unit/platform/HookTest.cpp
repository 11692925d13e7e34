// A hook nobody wired says so once in the log and answers with a default; a wired one calls
// through, and a copied component keeps its wiring.
#include <gtest/gtest.h>

#include "platform/Hook.h"
#include "platform/Log.h"

TEST(Hook, UnwiredLogsItsNameOnceAndAnswersADefaultWiredCallsThrough) {
    LogCapture log;
    Hook<int(int)> twice{"Test::twice"};
    EXPECT_FALSE(twice.Wired());
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(twice(5), 0);
    EXPECT_FALSE(twice.WiredOrWarn());
    EXPECT_EQ(log.Count("hook not wired: Test::twice"), 1u);

    twice = [](int n) { return 2 * n; };
    EXPECT_TRUE(twice.WiredOrWarn());
    EXPECT_EQ(twice(4), 8);
    const Hook<int(int)> copy = twice;
    EXPECT_EQ(copy(5), 10);

    Hook<void()> other{"Test::other"};
    other();
    EXPECT_EQ(log.Count("hook not wired: Test::other"), 1u) << "each hook warns for itself";
}
