/*
 * Steps a default engine once and expects one counted frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

TEST(EngineSmoke, Builds) {
    Engine e;
    e.Step();
    EXPECT_EQ(e.time.frameCount, 1u);
}
