/*
 * Runs the sample scene for 600 frames in a new engine for each seed and compares the log lines
 * that begin with "trace ". The same seed must repeat them exactly, and another seed must not.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/SampleScene.h"

namespace {
std::vector<std::string> TraceOf(uint64_t seed) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    {
        // The engine ends with this inner scope, so what it logs while shutting down is captured
        // too.
        EngineConfig cfg;
        cfg.seed = seed;
        Engine e(cfg);
        e.scenes.Register(-1, "sample", BuildSampleScene);
        e.scenes.LoadSceneNow("sample");
        e.RunFrames(600);
    }
    Log::SetConsoleEnabled(true);
    std::vector<std::string> out;
    for (auto& l : log.Lines())
        if (l.text.rfind("trace ", 0) == 0) out.push_back(l.text);
    return out;
}
}  // namespace

TEST(Determinism, SameSeedSameTraceDifferentSeedDifferentTrace) {
    auto a = TraceOf(11), b = TraceOf(11), c = TraceOf(12);
    // Two empty traces would also be equal, so the comparison needs a minimum length first.
    ASSERT_GT(a.size(), 20u) << "the sample scene should hop and destroy";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    bool destroyed = false;
    for (auto& l : a) destroyed |= l.rfind("trace destroy", 0) == 0;
    EXPECT_TRUE(destroyed);
}
