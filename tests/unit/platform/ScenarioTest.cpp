/*
 * Runs short text scripts through the scenario runner and checks both the verdict and the message.
 * Fresh builds an engine with two registered scenes and loads the first, and ExpectScripts gives
 * each table row such an engine, so a scene change or stopped clock in one script cannot reach the
 * next. The key test instead runs two scripts on one engine, because the second releases what the
 * first pressed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Scenario.h"

namespace {
// The holder owns the engine, so the returned reference lasts only as long as the holder keeps it.
// Scripts rely on the child's local position 1 2 3 and on "Other" existing in scene 1 alone.
Engine& Fresh(std::unique_ptr<Engine>& holder) {
    holder = std::make_unique<Engine>();
    holder->scenes.Register(0, "Start", [](Engine&, Scene& s) {
        GameObject* root = s.CreateObject("Root");
        s.CreateObject("Child", root->transform())->transform()->SetLocalPosition({1, 2, 3});
    });
    holder->scenes.Register(1, "Next", [](Engine&, Scene& s) { s.CreateObject("Other"); });
    holder->scenes.LoadSceneNow(0);
    return *holder;
}

// A script run on a fresh engine: whether it passes, and a piece of the runner's message.
struct ScriptCase {
    std::string script;
    bool ok;
    std::string fragment;
};

template <size_t N>
void ExpectScripts(const ScriptCase (&cases)[N]) {
    for (const ScriptCase& c : cases) {
        std::unique_ptr<Engine> holder;
        Engine& e = Fresh(holder);
        ScenarioRunner runner;
        ScenarioResult r = runner.Run(e, c.script, "t.scn");
        EXPECT_EQ(r.ok, c.ok) << c.script << " -> " << r.message;
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
    }
}
}  // namespace

TEST(Scenario, RunsStepsAndNamesTheFailingOne) {
    const ScriptCase cases[] = {
        {"wait frames 3\nassert exists Root/Child\nassert position Root/Child 1 2 3\n", true, "passed"},
        {"# comment\n\nassert active Child true\nassert absent Nope\n", true, "passed"},
        {"assert exists Root/Missing\n", false, ":1: step 'assert exists Root/Missing' failed: no object"},
        {"wait frames 1\nassert position Root/Child 0 0 0\n", false, ":2: step"},
        {"frobnicate 3\n", false, "line 1: unknown command 'frobnicate'"},
        {"assert wobbly x\n", false, "unknown assertion 'wobbly'"},
        {"log \"unclosed\n", false, "unclosed quote"},
        {"wait until exists Other timeout 0.5\n", false, "timed out"},
        {"scene Next\nassert scene Next\nassert exists Other\nassert absent Root\n", true, "passed"},
        {"end\nassert exists Nothing\n", true, "ended at line 1"},
        {"timescale 0\nwait realseconds 0.5\nassert timescale 0\n", true, "passed"},
    };
    ExpectScripts(cases);
}

TEST(Scenario, KeysArePressedForAFrameAndHeldUntilReleased) {
    std::unique_ptr<Engine> holder;
    Engine& e = Fresh(holder);
    ScenarioRunner runner;
    // The script has no wait, so the press is still new when it returns. The Step below ends
    // GetKeyDown but leaves GetKey true.
    ASSERT_TRUE(runner.Run(e, "key press W\n", "k").ok);
    EXPECT_TRUE(e.input->GetKeyDown("W"));
    e.Step();
    EXPECT_TRUE(e.input->GetKey("W"));
    EXPECT_FALSE(e.input->GetKeyDown("W"));
    ASSERT_TRUE(runner.Run(e, "key release W\n", "k").ok);
    EXPECT_TRUE(e.input->GetKeyUp("W"));
    EXPECT_FALSE(e.input->GetKey("W"));
}

// A count that is not a whole number in range fails its own line; converting a huge double to a
// frame count is undefined behaviour, and a fraction silently became fewer frames.
TEST(Scenario, CountsOutOfRangeFailTheirLine) {
    // Zero is the lowest frame count accepted, and 50000001 is one above the highest.
    const ScriptCase cases[] = {
        {"wait frames 2\n", true, "passed"},
        {"wait frames 0\n", true, "passed"},
        {"wait frames 2.5\n", false, ":1: step 'wait frames 2.5' failed: frame count expected"},
        {"wait frames -1\n", false, "frame count expected"},
        {"wait frames 1e300\n", false, "frame count expected"},
        {"wait frames 50000001\n", false, "from 0 to 50000000"},
        {"scene 1e20\n", false, "scene index expected"},
        {"scene -1\n", false, "scene index expected"},
    };
    ExpectScripts(cases);
}

TEST(Scenario, AScriptThatIsNotAFileFails) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/nw-scn-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    for (const std::string& path : {std::string(dir), std::string(dir) + "/missing.scn"}) {
        std::unique_ptr<Engine> holder;
        Engine& e = Fresh(holder);
        ScenarioRunner runner;
        ScenarioResult r = runner.RunFile(e, path);
        EXPECT_FALSE(r.ok) << path << ": " << r.message;
        EXPECT_NE(r.message.find(path), std::string::npos) << r.message;
    }
    // rmdir removes only an empty folder, which holds here as the missing script is never created.
    rmdir(dir);
}
