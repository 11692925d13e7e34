#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "platform/Options.h"

TEST(Options, ParsesFlagsAndRejectsBadOnes) {
    struct Case {
        std::vector<std::string> args;
        std::string errorFragment;  // empty: must parse
    } cases[] = {
        {{"--headless", "--frames", "120", "--save-dir", "/tmp/x", "--seed", "9"}, ""},
        {{"--frames=5", "--scene", "sample"}, ""},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "from 0"},
        {{"--seed", "-3"}, "non-negative"},
        {{"--headless=yes"}, "takes no value"},
        {{"--frame-step", "0"}, "seconds"},
        {{"--log-level", "debug"}, ""},
        {{"--log-level", "loud"}, "expected debug, info, warning or error"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseOptions(c.args);
        if (c.errorFragment.empty()) {
            EXPECT_EQ(r.error, "") << c.args[0];
        } else {
            EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.args[0] << ": " << r.error;
        }
    }
    ParseResult ok = ParseOptions({"--headless", "--frames", "120", "--seed", "9", "--save-dir", "/tmp/x"});
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.frames, 120);
    EXPECT_EQ(ok.options.seed.value_or(0), 9u);
    EXPECT_EQ(ok.options.saveDir, "/tmp/x");
    EXPECT_EQ(ok.options.logLevel, LogLevel::Info);
    EXPECT_EQ(ParseOptions({"--log-level=warning"}).options.logLevel, LogLevel::Warning);
}

namespace {
int RunGameBinary(const std::string& args) {
    std::string cmd = std::string(NW_GAME_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(CommandLine, ExitStatuses) {
    char dir[] = "/tmp/nw-cli-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    EXPECT_EQ(RunGameBinary(std::string("--headless --frames 120 --save-dir ") + dir), 0);
    EXPECT_EQ(RunGameBinary("--help"), 0);
    EXPECT_EQ(RunGameBinary("--version"), 0);
    EXPECT_EQ(RunGameBinary("--no-such-flag"), 2);
    EXPECT_EQ(RunGameBinary("--frames abc"), 2);
    EXPECT_EQ(RunGameBinary(std::string("--headless --frames 1 --save-dir ") + dir + " --scene nowhere"), 2);
    std::string rm = std::string("rm -rf ") + dir;
    std::system(rm.c_str());
}
