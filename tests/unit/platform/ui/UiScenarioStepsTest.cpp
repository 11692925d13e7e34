/*
 * Runs short scenario scripts against a small built screen and checks both the outcome and the
 * pointer events that reached a button. LoadScreen registers BuildScreen as scene 0 and loads it,
 * then a ScenarioRunner plays the script on that engine. The button's recorder writes to gLog,
 * which links the scene, built through a callback, to the test that reads it afterwards. The table
 * gives every script its own engine, while the hold test keeps one engine to read its clock and
 * joystick.
 */
#include "platform/ui/UiScenarioSteps.h"

#include <gtest/gtest.h>

#include "PointerRecorder.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {
// Global because BuildScreen is registered as a plain function and has no other way to get at a
// test's list. It also outlives the engine in RunScript, so the events can be compared after that
// engine is gone.
std::vector<std::string> gLog;

void BuildScreen(Engine&, Scene& scene) {
    UiBuilder ui(scene);
    Canvas* c = ui.MakeCanvas("Root");
    // One unit is one pixel, so coordinates in a script such as "tap 100 100" match the positions
    // given here.
    c->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    RectTransform* root = c->gameObject()->GetComponent<RectTransform>();
    Button* b = ui.MakeButton(root, "Fire", {0, 0}, {100, 100}, {100, 100}, "Fire", Color(0.2f, 0.2f, 0.8f, 1));
    auto* rec = b->gameObject()->AddComponent<PointerRecorder>();
    rec->log = &gLog;
    rec->id = "fire";
    ui.Label(root, "Hint", {0, 0}, {400, 100}, {200, 50}, "<color=red>Hot</color> stuff");
    Image* hidden = ui.Panel(root, "Hidden", {0, 0}, {600, 100}, {100, 100}, Color::White());
    // Switched off but still in the scene: tapping it must fail as not shown, while its fill can
    // still be asserted.
    hidden->gameObject()->SetActive(false);
    ui.MakeJoystick(root, "Stick", {0, 0}, {300, 400}, 200);
    ui.MakeSlider(root, "Volume", {0, 0}, {600, 450}, {200, 40}, Color::White(), Color::White())
        ->SetValueWithoutNotify(0.25f);
}

void LoadScreen(Engine& engine) {
    engine.input->SetScreenSize({800, 600});
    engine.scenes.Register(0, "Screen", BuildScreen);
    engine.scenes.LoadSceneNow(0);
    // Drops what earlier scripts logged; otherwise their events would show up in the next
    // comparison.
    gLog.clear();
}

ScenarioResult RunScript(const std::string& script) {
    Engine engine;
    LoadScreen(engine);
    ScenarioRunner runner;
    return runner.Run(engine, script, "t");
}
}  // namespace

TEST(UiScenarioSteps, StepsDriveWidgetsAndAssertionsReadThem) {
    struct Case {
        std::string script;
        bool ok;
        // Only a part of the message is compared, which leaves the surrounding wording free to
        // change.
        std::string fragment;
        // The full list in order. Failing scripts expect it empty, so a step that fails must not
        // have touched the button first. The swipe gives one drag for each of its 4 frames and no
        // click.
        std::vector<std::string> events;
    } cases[] = {
        {"tap Root/Fire\n", true, "passed", {"fire.down", "fire.up", "fire.click"}},
        {"tap 100 100\n", true, "passed", {"fire.down", "fire.up", "fire.click"}},
        {"press Fire\nwait frames 5\nrelease\n", true, "passed", {"fire.down", "fire.up", "fire.click"}},
        {"hold Fire 0.5\n", true, "passed", {"fire.down", "fire.up", "fire.click"}},
        {"swipe 100 100 300 100 frames 4\n",
         true,
         "passed",
         {"fire.down", "fire.begin", "fire.drag", "fire.drag", "fire.drag", "fire.drag", "fire.up", "fire.end"}},
        {"tap Hidden\n", false, "'Hidden' is not shown", {}},
        {"tap Nowhere\n", false, "no object 'Nowhere'", {}},
        {"release\n", false, "finger 0 is not down", {}},
        {"assert text Hint \"Hot stuff\"\nassert markup Hint \"<color=red>Hot</color> stuff\"\n", true, "passed", {}},
        {"assert text Fire \"Fire\"\nassert shown Hidden false\nassert shown Fire true\n", true, "passed", {}},
        {"assert text Hint \"Cold\"\n", false, "'Hint' reads \"Hot stuff\"", {}},
        {"assert color Fire \"#3333ccff\"\nassert interactable Fire true\n", true, "passed", {}},
        {"assert color Fire red\n", false, "'Fire' is #3333ccff", {}},
        {"joystick Stick 3 4\nassert shown Stick true\n", true, "passed", {}},
        {"axis Thrust 1\n", false, "no axis 'Thrust'", {}},
        {"type Fire \"x\"\n", false, "is no text field", {}},
        {"joystick Fire 1 1\n", false, "'Fire' has no joystick", {}},
        {"assert fill Hint 1\n", false, "'Hint' has no image", {}},
        {"assert interactable Hint true\n", false, "'Hint' is no control", {}},
        {"assert value Fire 1\n", false, "'Fire' is no slider", {}},
        {"assert value Volume 0.25\nassert value Volume 0.3 0.1\nassert fill Hidden 1\n", true, "passed", {}},
        {"assert value Volume 0.5\n", false, "'Volume' is at 0.250000", {}},
        {"assert fill Hidden 0.5\n", false, "'Hidden' is filled to 1", {}},
        {"assert fill Hidden 1 wide\n", false, "numbers expected", {}},
        {"assert value Volume x\n", false, "numbers expected", {}},
        {"assert value Volume\n", false, "use: value SLIDER", {}},
        {"assert fill Hidden\n", false, "use: fill WIDGET", {}},
        {"assert color Nowhere red\n", false, "no object 'Nowhere'", {}},
        {"assert color Fire \"#3333ccff\" wide\n", false, "tolerance expected", {}},
        {"assert color Fire \"#3333d0ff\" 0.02\n", true, "passed", {}},
        {"assert color Fire \"#3333d0ff\"\n", false, "'Fire' is #3333ccff", {}},
        {"hold Nowhere 1\n", false, "no object 'Nowhere'", {}},
        {"hold Fire\n", false, "use: hold", {}},
    };
    for (const Case& c : cases) {
        ScenarioResult r = RunScript(c.script);
        EXPECT_EQ(r.ok, c.ok) << c.script << r.message;
        // The colour cases follow from the button's colour: 0.2 * 255 = 51 is hex 33 and 0.8 * 255
        // = 204 is hex cc. Blue d0 is 208, off by 4 / 255 = 0.016, which passes with a tolerance
        // of 0.02 but not with the default.
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << c.script << r.message;
        EXPECT_EQ(gLog, c.events) << c.script;
    }
}

TEST(UiScenarioSteps, HoldKeepsTheFingerDownForItsTime) {
    Engine engine;
    LoadScreen(engine);
    ScenarioRunner runner;
    const double start = engine.time.unscaledTime;
    ASSERT_TRUE(runner.Run(engine, "hold Fire 1\n", "t").ok);
    // The hold advances in whole frames, so up to three frames at 60 per second may be added or
    // missing.
    EXPECT_NEAR(engine.time.unscaledTime - start, 1.0, 3.0 / 60);
    // 0.6 and 0.8 give a vector of length 1 (0.36 + 0.64), so the stick is at full tilt and the
    // values should come back unchanged.
    ASSERT_TRUE(runner.Run(engine, "joystick Stick 0.6 0.8\n", "t").ok);
    Joystick* j = engine.Find("Stick")->GetComponent<Joystick>();
    // The script has no release, so the stick must still be held over when the run has ended.
    EXPECT_FLOAT_EQ(j->Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(j->Vertical(), 0.8f);
}
