/*
 * Checks the command line at two levels. The Options tests call ParseOptions directly and compare
 * its error text and the parsed values. The CommandLine tests run the built game through the shell
 * and compare exit statuses: 0 for a good run, 2 for a refused option or unknown scene, 1 for a
 * script or screenshot path that cannot be used. Those tests work in a fresh folder under /tmp,
 * which also lets them see what the game created on disk.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/Options.h"

// Combinations are judged as well as single options. --record is accepted alone or with --headless
// and a script or pilot, but refused with --simulate or --make-fleet, and --replay refuses --seed
// and --bot.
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
        // A value that starts with -- is a forgotten value, never a file or folder name.
        {{"--save-dir", "--headless"}, "--save-dir needs a value: DIR, got the option '--headless'"},
        {{"--script", "--frames", "3"}, "--script needs a value"},
        {{"--scene=--bot"}, "--scene needs a value"},
        {{"--screenshot", "--x.png"}, "./--x.png"},
        {{"--save-dir", "./--headless"}, ""},
        {{"--record", "r.txt", "--scene", "battle_rim", "--bot"}, ""},
        {{"--record", "r.txt"}, ""},
        {{"--record", "r.txt", "--headless", "--run-pilot"}, ""},
        {{"--record", "r.txt", "--headless", "--script", "s.scn"}, ""},
        {{"--record", "r.txt", "--simulate", "4"}, "--record: keeps a play"},
        {{"--record", "r.txt", "--make-fleet", "easy_campaign"}, "--record: keeps a play"},
        {{"--record", "r.txt", "--autoplay", "--headless"}, "--autoplay: needs"},
        {{"--replay", "r.txt"}, ""},
        {{"--replay", "r.txt", "--seed", "3"}, "--replay: the replay names its scene and seed"},
        {{"--replay", "r.txt", "--bot"}, "--replay: the replay names"},
        {{"--log-level", "debug"}, ""},
        {{"--log-level", "loud"}, "expected debug, info, warning or error"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseOptions(c.args);
        if (c.errorFragment.empty()) {
            EXPECT_EQ(r.error, "") << c.args[0];
        } else {
            // A bad command line that is wrongly accepted fails here too, because its empty error
            // text cannot contain the fragment.
            EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.args[0] << ": " << r.error;
        }
    }
    ParseResult ok = ParseOptions({"--headless", "--frames", "120", "--seed", "9", "--save-dir", "/tmp/x"});
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.frames, 120);
    // The seed is optional. If it were missing, the fallback 0 would differ from 9 and fail the
    // check without throwing.
    EXPECT_EQ(ok.options.seed.value_or(0), 9u);
    EXPECT_EQ(ok.options.saveDir, "/tmp/x");
    // No --log-level was passed, so this is the default.
    EXPECT_EQ(ok.options.logLevel, LogLevel::Info);
    EXPECT_EQ(ParseOptions({"--log-level=warning"}).options.logLevel, LogLevel::Warning);
}

// Each option that takes a value names itself and what it expects when the value is left out, is
// empty or cannot be read, instead of running with a default nobody asked for.
TEST(Options, EveryValueOptionRefusesAMissingOrGarbledValue) {
    const struct {
        const char* option;
        // Texts of several kinds: empty, trailing letters (12x, 0.1s), a leading space, numbers
        // too big for 64 bits, 1e-50, which is too small for a float, and values that read well
        // but are out of range, such as 201 enemies.
        std::vector<std::string> garbled;
    } cases[] = {
        {"--save-dir", {""}},
        {"--seed", {"", "12x", "-1", "99999999999999999999999", " 7"}},
        {"--frames", {"", "1e3", "-5", "100000001"}},
        {"--frame-step", {"", " 0.1", "0x1p-4", "nan", "inf", "1e-50", "0.3", "0.1s"}},
        {"--script", {""}},
        {"--scene", {""}},
        {"--screenshot", {""}},
        {"--record", {""}},
        {"--replay", {""}},
        {"--enemies", {"", "201", "3.5"}},
        {"--check-saves", {""}},
        {"--hours", {"", "0", "nan", "1e5", "ten"}},
        {"--autoplay-until", {"", "sometime"}},
        {"--mode", {""}},
        {"--difficulty", {"", "insane"}},
        {"--pilot-report", {""}},
        {"--simulate", {"", "0", "many"}},
        {"--jobs", {"", "65"}},
        {"--fleet", {""}},
        {"--report", {""}},
        {"--run-time-limit", {"", "0"}},
        {"--make-fleet", {""}},
        {"--log-level", {"", "loud"}},
    };
    for (const auto& c : cases) {
        const std::string option = c.option;
        ParseResult missing = ParseOptions({option});
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(missing.error.rfind(option + " needs a value", 0), 0u) << missing.error;
        for (const std::string& v : c.garbled) {
            // Both spellings must behave alike. An empty value becomes a separate empty argument
            // in one and a bare --seed= in the other, and neither may be reported as a missing
            // value.
            for (const std::vector<std::string>& args :
                 {std::vector<std::string>{option, v}, std::vector<std::string>{option + "=" + v}}) {
                ParseResult r = ParseOptions(args);
                // A missing value says needs a value, an unreadable one says expected. A single
                // dash does not make an option, so -1 after --seed falls in the second group.
                EXPECT_EQ(r.error.rfind(option + ": expected", 0), 0u) << option << " '" << v << "': " << r.error;
            }
        }
    }
    // Two values for one option: which was meant cannot be told.
    ParseResult twice = ParseOptions({"--seed", "1", "--headless", "--seed", "2"});
    EXPECT_EQ(twice.error, "--seed is given more than once");
    EXPECT_EQ(ParseOptions({"--headless", "--headless"}).error, "") << "a switch twice still means the same";
    EXPECT_FLOAT_EQ(ParseOptions({"--frame-step", "0.02"}).options.frameStep, 0.02f);
    // An exponent is fine for a fractional option such as --hours, while --frames refuses 1e3
    // above.
    EXPECT_DOUBLE_EQ(ParseOptions({"--hours=2.5e1"}).options.hours, 25.0);
}

namespace {
// The arguments go to the shell unquoted, so a path with spaces or shell characters would be split
// or interpreted. A game killed by a signal gives -1 or the shell's 128 plus the signal number,
// neither of which matches an expected status.
int RunGameBinary(const std::string& args) {
    std::string cmd = std::string(NW_GAME_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(CommandLine, ExitStatuses) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array, not
    // a pointer to a literal.
    char dir[] = "/tmp/nw-cli-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    EXPECT_EQ(RunGameBinary(std::string("--headless --frames 120 --save-dir ") + dir), 0);
    EXPECT_EQ(RunGameBinary("--help"), 0);
    EXPECT_EQ(RunGameBinary("--version"), 0);
    EXPECT_EQ(RunGameBinary("--no-such-flag"), 2);
    EXPECT_EQ(RunGameBinary("--frames abc"), 2);
    EXPECT_EQ(RunGameBinary("--frame-step nan --headless --frames 1"), 2);
    EXPECT_EQ(RunGameBinary("--seed 1 --seed 2 --headless --frames 1"), 2);
    // The option itself is well formed. An unknown scene name still gives 2, the same status as a
    // bad option.
    EXPECT_EQ(RunGameBinary(std::string("--headless --frames 1 --save-dir ") + dir + " --scene nowhere"), 2);
    std::string rm = std::string("rm -rf ") + dir;
    std::system(rm.c_str());
}

// A bad script, screenshot target or scene is refused before the save folder is made or a frame is
// played; a forgotten value is never taken for a folder name.
TEST(CommandLine, ValuesAreCheckedBeforeAnythingIsCreated) {
    char dir[] = "/tmp/nw-cli-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    const std::string saves = d + "/saves";
    // A folder with a script's name and no permissions. Root ignores the mode, but even root
    // cannot read a folder as a text file, so the case holds for any user.
    ASSERT_EQ(std::system(("mkdir " + d + "/folder.scn && chmod 0 " + d + "/folder.scn").c_str()), 0);
    // The doubled backslash leaves \n for the shell's printf to turn into the line end.
    ASSERT_EQ(std::system(("printf 'wait frames 1\\n' > " + d + "/ok.scn").c_str()), 0);
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"--script " + d + "/folder.scn", 1},
        {"--script " + d, 1},
        {"--script " + d + "/missing.scn", 1},
        {"--scene nowhere", 2},
        {"--screenshot " + d + "/no/such/folder/shot.png", 1},
        {"--screenshot " + d, 1},
        {"--script " + d + "/ok.scn --scene nowhere", 2},
        {"--save-dir --headless", 2},
    };
    for (const Case& c : cases) {
        // Running from inside the test folder makes a relative name land there, so a folder
        // wrongly called --headless would be found below. A relative NW_GAME_BINARY would not
        // resolve after the cd.
        const std::string cmd = "cd " + d + " && " + NW_GAME_BINARY + " --headless --frames 1 --save-dir " + saves +
                                " " + c.args + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.args;
        // access returns 0 when the path exists, so anything else is wanted. The cases share one
        // folder, so something created by one would also fail those after it.
        EXPECT_NE(access(saves.c_str(), F_OK), 0) << c.args << ": the save folder was created";
        EXPECT_NE(access((d + "/--headless").c_str(), F_OK), 0) << c.args << ": a folder named --headless";
    }
    // The good script still runs, and then the folder exists.
    EXPECT_EQ(RunGameBinary("--headless --save-dir " + saves + " --script " + d + "/ok.scn"), 0);
    // Also shows that the checks above looked at the right path, since a good run does create it.
    EXPECT_EQ(access(saves.c_str(), F_OK), 0);
    // The mode is restored first so that rm can open the folder.
    std::system(("chmod 700 " + d + "/folder.scn; rm -rf " + d).c_str());
}
