/*
 * Drives the on-screen module buttons with pointers, touches, keys and a controller, and checks
 * what they fire and show. The fixture builds a canvas with four buttons and a shared cooldown
 * banner; Init binds modules to the buttons in order and leaves the rest locked. A held button
 * keeps activating its module until an activation returns a cooldown above zero, which greys the
 * button, starts its countdown and raises the banner. Tests advance the engine frame by frame,
 * because input, firing and animation show their effect only as frames pass. One further test
 * drives a weapon through WeaponActivator without this interface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WeaponTestSupport.h"
#include "battle/ActiveModelButton.h"
#include "battle/CooldownCommonUI.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/WeaponActivator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// A device that counts its activations and reports a cooldown every `every`-th one.
class CountingDevice : public Module {
    NW_COMPONENT(CountingDevice)
public:
    int calls = 0;
    int every = 0;
    float cooldown = 0.5f;
    float Activate() override {
        ++calls;
        // Testing every first avoids a modulo by zero and lets the default of 0 mean no cooldown
        // at all. With every = 10, calls 1 to 9 return 0 and call 10 returns the cooldown.
        return every > 0 && calls % every == 0 ? cooldown : 0.0f;
    }
};

struct ModuleButtons : ::testing::Test {
    Engine engine;
    RectTransform* canvas = nullptr;
    ModuleButtonsUI* ui = nullptr;
    PointerEventData pointer;

    void SetUp() override {
        // The layout test relies on this size: 640 and 360 are the halves of the screen it
        // compares against.
        engine.input->SetScreenSize({1280, 720});
        canvas = RectTransform::Create(engine, "Canvas", static_cast<Transform*>(nullptr));
        // With a constant pixel size the canvas does not scale with the screen, so button sizes
        // can be compared directly with kButtonSize.
        canvas->gameObject()->AddComponent<Canvas>()->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        ui = ModuleButtonsUI::Build(engine, canvas, 4);
    }

    // A weapon that fires every 0.5 s (±20 %) from a case of `caseMax`, then reloads for `reload`.
    Weapon* Gun(const std::string& id, int caseMax, float reload) {
        WeaponRig rig = MakeWeaponRig(engine, 1);
        Weapon* w = rig.weapon;
        Flat(w->caseMax, static_cast<float>(caseMax));
        Flat(w->reloadPause, reload);
        // The case is filled by hand to match the new maximum, so the number of shots before the
        // reload is exactly caseMax.
        w->caseAmmo = caseMax;
        w->moduleInfo.id = id;
        // The banner text is built from this name, while its IdSup comes from moduleInfo.id; the
        // different prefixes keep the two apart in the checks.
        w->nameModule = "name_" + id;
        return w;
    }
    ActiveModelButton& Button(int i) { return *ui->buttons[static_cast<size_t>(i)]; }
    CooldownCommonUI& Banner() { return *ui->cooldownCommonUI; }
    float BannerAlpha() { return Banner().canvasGroup->alpha; }
    // Recognises the cooldown tint by its red and alpha channels, within a small tolerance. White
    // below is compared exactly.
    static bool Grey(ActiveModelButton& b) {
        const Color c = b.icon->color;
        return std::abs(c.r - 0.2f) < 1e-4f && std::abs(c.a - 0.75f) < 1e-4f;
    }
    static bool White(ActiveModelButton& b) { return b.icon->color == Color::White(); }
};

TEST_F(ModuleButtons, AHeldWeaponButtonFiresEachRateAndGreysForTheReloadAfterTheLastBurst) {
    Weapon* gun = Gun("wpn_a", 3, 2.0f);
    ui->Init({gun});
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);

    // One projectile per burst: note when each leaves, and the frame the button greys.
    std::vector<float> burstTimes;
    // Negative means the button has not been seen grey yet; real times are above zero.
    float greyAt = -1;
    const float dt = 1.0f / 60.0f;
    // Runs until all three bursts and the grey button have been seen. The limit of 120 frames,
    // about two seconds, ends the loop if either never comes.
    for (int f = 0; f < 120 && (greyAt < 0 || burstTimes.size() < 3); ++f) {
        engine.Step();
        const float now = static_cast<float>(engine.time.time);
        while (burstTimes.size() < Projectiles(engine).size()) burstTimes.push_back(now);
        if (greyAt < 0 && Grey(Button(0))) greyAt = now;
    }
    ASSERT_EQ(burstTimes.size(), 3u);
    for (size_t i = 1; i < burstTimes.size(); ++i) {
        // With a rate of 0.5 s and a spread of 20 %, a gap lies between 0.4 and 0.6 s. The upper
        // bound gets two more frames, as bursts are only noticed at frame steps.
        const float gap = burstTimes[i] - burstTimes[i - 1];
        EXPECT_GE(gap, 0.4f - 1e-4f) << "activateRate 0.5 less a fifth";
        EXPECT_LE(gap, 0.6f + 2 * dt + 1e-4f) << "activateRate 0.5 plus a fifth (and the frame the timer ends in)";
    }
    ASSERT_GE(greyAt, 0) << "the case's last burst reports the reload pause";
    EXPECT_GT(greyAt, burstTimes[1]) << "not before the last burst";
    // Together with the check above this ties the grey button to the third burst, the one that
    // empties the case of three.
    EXPECT_LE(greyAt, burstTimes[2]) << "as the last burst is fired";
    EXPECT_TRUE(Button(0).cooldownImage->enabled());

    // Letting go half a second in does not shorten the countdown.
    engine.RunSeconds(0.5f);
    Button(0).OnPointerUp(pointer);
    float whiteAt = -1;
    // 200 frames are about 3.3 s, enough for what remains of the 2 s reload while still ending the
    // loop if the button never turns white.
    for (int f = 0; f < 200 && whiteAt < 0; ++f) {
        engine.Step();
        if (White(Button(0))) whiteAt = static_cast<float>(engine.time.time);
        else EXPECT_EQ(Projectiles(engine).size(), 3u) << "no burst while the button counts down";
    }
    ASSERT_GE(whiteAt, 0);
    // Measured from the moment of greying, so the release half a second in must not have changed
    // the total.
    EXPECT_NEAR(whiteAt - greyAt, 2.0f, 2 * dt);
    EXPECT_FALSE(Button(0).cooldownImage->enabled());
    EXPECT_EQ(Button(0).timeCooldownText->text, "");

    // Released, it stays quiet; held again, it fires.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(Projectiles(engine).size(), 3u);
    Button(0).OnPointerDown(pointer);
    engine.RunFrames(3);
    // The fourth projectile also shows that the reload refilled the case, which the first three
    // shots had emptied.
    EXPECT_EQ(Projectiles(engine).size(), 4u);
}

TEST_F(ModuleButtons, CountdownShowsTheFullTimeFirstThenFallsAndEmpties) {
    // With a case of one the first shot is also the last, so a single frame of holding starts the
    // 1.5 s countdown.
    Weapon* gun = Gun("wpn_a", 1, 1.5f);
    ui->Init({gun});
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);
    engine.Step();
    Button(0).OnPointerUp(pointer);
    EXPECT_EQ(Button(0).timeCooldownText->text, "1.5") << "the full cooldown with one decimal on its first frame";
    EXPECT_FLOAT_EQ(Button(0).cooldownImage->fillAmount, 1);
    float lastShown = 1.5f, lastFill = 1;
    int frames = 0;
    while (!Button(0).timeCooldownText->text.empty() && frames < 200) {
        engine.Step();
        ++frames;
        const std::string& t = Button(0).timeCooldownText->text;
        if (t.empty()) break;
        // Three characters, a digit, a point and a digit, hold for every value from 1.5 down to
        // 0.0.
        ASSERT_EQ(t.size(), 3u) << t;
        EXPECT_EQ(t[1], '.') << t;
        const float shown = std::stof(t);
        // The text may repeat, since one tenth of a second lasts about six frames, but the fill
        // has to shrink on each frame.
        EXPECT_LE(shown, lastShown) << t;
        EXPECT_LT(Button(0).cooldownImage->fillAmount, lastFill);
        lastShown = shown;
        lastFill = Button(0).cooldownImage->fillAmount;
    }
    // 1.5 s at 60 frames per second is 90 frames, with two allowed for rounding at either end.
    EXPECT_NEAR(frames, 1.5f * 60, 2);
    // The last text before it empties is 0.0, so the countdown is shown down to its end.
    EXPECT_EQ(lastShown, 0.0f);
    EXPECT_TRUE(Button(0).timeCooldownText->text.empty());
    EXPECT_TRUE(White(Button(0)));
}

TEST_F(ModuleButtons, KeyFActivatesEveryBoundButtonAndLockedOnesIgnoreIt) {
    Weapon* a = Gun("wpn_a", 5, 2);
    Weapon* b = Gun("wpn_b", 5, 2);
    ui->Init({a, b});
    EXPECT_EQ(Button(0).ActiveModel(), a);
    EXPECT_EQ(Button(1).ActiveModel(), b);
    // Only two modules were bound to four buttons, so the last two stay locked.
    for (int i : {2, 3}) {
        EXPECT_EQ(Button(i).ActiveModel(), nullptr);
        EXPECT_FALSE(Button(i).frame->gameObject()->activeSelf()) << "a locked button hides its frame";
    }
    engine.RunFrames(1);
    engine.input->PressKey("F");
    engine.RunFrames(2);
    EXPECT_EQ(a->caseAmmo, 4);
    EXPECT_EQ(b->caseAmmo, 4);
    EXPECT_TRUE(Button(0).IsActive() && Button(1).IsActive());
    // The next shot follows after 0.4 to 0.6 s, so 0.8 s is enough for it: each case goes from 5
    // to 4 to 3.
    engine.RunSeconds(0.8f);
    EXPECT_EQ(a->caseAmmo, 3) << "held: the next shot after the rate";
    engine.input->ReleaseKey("F");
    engine.RunFrames(1);
    EXPECT_FALSE(Button(0).IsActive());
    // Longer than two full firing intervals, so a weapon still being held would have fired again.
    engine.RunSeconds(1.5f);
    EXPECT_EQ(a->caseAmmo, 3);
    EXPECT_EQ(b->caseAmmo, 3);
    // Presses on a locked button do nothing either.
    Button(3).OnPointerDown(pointer);
    engine.RunFrames(10);
    EXPECT_EQ(Button(3).ActiveModel(), nullptr);
}

TEST_F(ModuleButtons, TheBannerPulsesAndAnyLaterActivationHidesIt) {
    // The 5 s reload outlasts the whole test, so a hidden banner cannot be explained by this
    // cooldown ending.
    Weapon* a = Gun("wpn_a", 1, 5);
    // A case of 40 does not run empty here, so this weapon reports no cooldown and raises no
    // banner of its own.
    Weapon* b = Gun("wpn_b", 40, 2);
    ui->Init({a, b});
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);
    engine.Step();
    Button(0).OnPointerUp(pointer);
    EXPECT_EQ(Banner().text->text, "name_wpn_a id_cooldown");
    EXPECT_EQ(Banner().IdSup(), "wpn_a");
    float low = 1, high = 0;
    for (int f = 0; f < 120; ++f) {  // two seconds: up to 1, down to 0.2, twice
        engine.Step();
        // The first half second is left out, so the alpha at which the banner appears does not
        // count as the low point of the pulse.
        if (f > 30) {
            low = std::min(low, BannerAlpha());
            high = std::max(high, BannerAlpha());
        }
    }
    EXPECT_NEAR(high, 1.0f, 0.02f);
    EXPECT_NEAR(low, 0.2f, 0.02f);

    // Holding the other weapon's button hides the banner at every frame, though A still cools down.
    Button(1).OnPointerDown(pointer);
    // Leaves time for the banner to disappear before the next 60 frames are watched for any
    // return.
    engine.RunSeconds(0.35f);
    EXPECT_LT(BannerAlpha(), 0.01f);
    high = 0;
    for (int f = 0; f < 60; ++f) {
        engine.Step();
        high = std::max(high, BannerAlpha());
    }
    EXPECT_LT(high, 0.01f);
    // About 3.4 s of the 5 s reload have passed, so the first button is still counting down
    // without its banner.
    EXPECT_TRUE(Grey(Button(0)));
}

TEST_F(ModuleButtons, ACooldownEndingUnderAnotherModulesBannerLeavesItPulsing) {
    // The cooldowns overlap: this one starts first and ends after 1 s, while the other runs for 4
    // s and takes over the banner in between.
    Weapon* a = Gun("wpn_a", 1, 1.0f);
    Weapon* b = Gun("wpn_b", 1, 4.0f);
    ui->Init({a, b});
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);
    engine.Step();
    Button(0).OnPointerUp(pointer);
    engine.RunSeconds(0.2f);
    Button(1).OnPointerDown(pointer);
    engine.Step();
    Button(1).OnPointerUp(pointer);
    EXPECT_EQ(Banner().IdSup(), "wpn_b");
    EXPECT_EQ(Banner().text->text, "name_wpn_b id_cooldown");

    // A's countdown ends near 1 s; the banner is B's and keeps pulsing.
    engine.RunSeconds(1.0f);
    ASSERT_TRUE(White(Button(0)));
    float low = 1, high = 0;
    for (int f = 0; f < 90; ++f) {
        engine.Step();
        low = std::min(low, BannerAlpha());
        high = std::max(high, BannerAlpha());
    }
    // A banner hidden by the first weapon's ending would fall towards 0; staying at about 0.2 or
    // above shows the pulse went on undisturbed.
    EXPECT_GE(low, 0.2f - 0.02f);
    EXPECT_NEAR(high, 1.0f, 0.02f);

    // B's own end hides it.
    engine.RunSeconds(3.0f);
    EXPECT_LT(BannerAlpha(), 0.01f);
    EXPECT_TRUE(White(Button(1)));
}

TEST_F(ModuleButtons, WithoutABannerCooldownsStillGreyAndCountDown) {
    Weapon* a = Gun("wpn_a", 1, 1.0f);
    // Clears only this button's reference. The banner object still exists, so it can be asked
    // below whether anything reached it, and its empty id shows that nothing did.
    Button(0).cooldownCommonUI.Reset();
    ui->Init({a});
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);
    engine.RunFrames(2);
    EXPECT_TRUE(Grey(Button(0)));
    EXPECT_EQ(Banner().IdSup(), "");
    EXPECT_FALSE(Button(0).timeCooldownText->text.empty());
}

TEST_F(ModuleButtons, ButtonsSitBottomRightUnderTheBannerAndTakeTouches) {
    // Which half is the bottom: a probe anchored to the canvas's lower left corner.
    RectTransform* probe = RectTransform::Create(engine, "Probe", canvas);
    probe->AnchorAt({0, 0}, {0, 0});
    probe->SetSize({10, 10});
    // The test finds out which way the y axis runs instead of assuming it, so its checks hold for
    // either direction.
    const bool bottomIsLowY = probe->ScreenRect().Center().y < 360;
    const UiRect banner = Banner().gameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_EQ(banner.Center().y < 360, !bottomIsLowY) << "the banner runs along the top";
    for (int i = 0; i < 4; ++i) {
        const UiRect r = Button(i).gameObject()->GetComponent<RectTransform>()->ScreenRect();
        // r.x is the left edge, so the whole button has to lie to the right of the middle, not
        // just its centre.
        EXPECT_GT(r.x, 640) << i << ": right half, for the right thumb";
        EXPECT_EQ(r.Center().y < 360, bottomIsLowY) << i << ": bottom half";
        EXPECT_GE(r.width, ModuleButtonsUI::kButtonSize - 1e-3f);
    }
    // A real touch on the first button holds it.
    Weapon* a = Gun("wpn_a", 5, 2);
    ui->Init({a});
    engine.RunFrames(1);
    const glm::vec2 at = Button(0).gameObject()->GetComponent<RectTransform>()->ScreenRect().Center();
    // Goes through the input system at a screen position instead of calling the button's handler,
    // so the layout and the hit test are covered too.
    engine.input->BeginTouch(0, at);
    engine.RunFrames(2);
    EXPECT_TRUE(Button(0).IsActive());
    EXPECT_EQ(a->caseAmmo, 4);
    engine.input->EndTouch(0, at);
    engine.RunFrames(2);
    EXPECT_FALSE(Button(0).IsActive());
}

TEST_F(ModuleButtons, AHeldDeviceIsActivatedOncePerFrameUntilItReportsACooldown) {
    GameObject* go = engine.CreateObject("Device");
    auto* device = go->AddComponent<CountingDevice>();
    device->every = 10;
    device->cooldown = 0.5f;
    ui->Init({device});
    // A second routine would double the activations and give 10 calls after five frames instead of
    // 5.
    ui->Init({device});  // binding again keeps one routine
    engine.RunFrames(1);
    Button(0).OnPointerDown(pointer);
    engine.RunFrames(5);
    EXPECT_EQ(device->calls, 5);
    engine.RunFrames(5);
    EXPECT_EQ(device->calls, 10);
    // The tenth call is the one that reports the cooldown, so the button greys at once.
    EXPECT_TRUE(Grey(Button(0)));
    engine.RunSeconds(0.4f);
    EXPECT_EQ(device->calls, 10) << "no activation while cooling down, even held";
    // 0.6 s in total exceeds the 0.5 s cooldown, and the button was held throughout, so activation
    // resumes without a new press.
    engine.RunSeconds(0.2f);
    EXPECT_GT(device->calls, 10);
    Button(0).OnPointerUp(pointer);
    // The count is taken after the release and serves as the fixed value for both checks below:
    // released, and locked but pressed.
    const int held = device->calls;
    engine.RunFrames(5);
    EXPECT_EQ(device->calls, held);
    Button(0).Lock();
    Button(0).OnPointerDown(pointer);
    engine.RunFrames(5);
    EXPECT_EQ(device->calls, held) << "a locked button ignores presses";
}

TEST(WeaponActivatorTest, ActivatesItsWeaponEveryFrameWhilePressed) {
    Engine engine;
    WeaponRig rig = MakeWeaponRig(engine, 1);
    GameObject* button = engine.CreateObject("Trigger");
    auto* activator = button->AddComponent<WeaponActivator>();
    activator->currWeapon = rig.weapon;
    PointerEventData e;
    engine.RunFrames(1);
    activator->OnPointerDown(e);
    engine.RunFrames(1);
    EXPECT_EQ(rig.weapon->caseAmmo, 4);
    // Two more intervals take at most 1.2 s apart from frame rounding, so the ammunition goes from
    // 4 to 2.
    engine.RunSeconds(1.3f);
    EXPECT_EQ(rig.weapon->caseAmmo, 2) << "every 0.5 s (±20 %) while held";
    activator->OnPointerUp(e);
    // A click follows the release, as it does for a real tap, and must not fire or start holding
    // again.
    activator->OnPointerClick(e);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(rig.weapon->caseAmmo, 2);
}

}  // namespace

// Outside the unnamed namespace but in the same source file, so the fixture above can still be
// used.
TEST_F(ModuleButtons, EachButtonHasItsKeyAndControllerButtonAndUnpluggingLetsGo) {
    Weapon* a = Gun("wpn_a", 5, 2);
    Weapon* b = Gun("wpn_b", 5, 2);
    ui->Init({a, b});
    engine.RunFrames(1);
    Gamepad& pad = engine.input->gamepad();
    pad.Connect("pad");
    pad.Press(PadButton::B);  // the second button
    engine.RunFrames(2);
    EXPECT_FALSE(Button(0).IsActive());
    EXPECT_TRUE(Button(1).IsActive());
    EXPECT_EQ(b->caseAmmo, 4);
    EXPECT_EQ(a->caseAmmo, 5);
    // The controller is unplugged while its button is still down, so no release is ever sent and
    // the disconnection itself has to end the hold.
    pad.Disconnect();
    engine.RunFrames(1);
    EXPECT_FALSE(Button(1).IsActive()) << "a controller pulled out lets go of its buttons";

    // A number key holds only its own button, unlike F, which holds every bound one.
    engine.input->PressKey("1");
    engine.RunFrames(2);
    EXPECT_TRUE(Button(0).IsActive());
    EXPECT_FALSE(Button(1).IsActive());
    engine.input->ReleaseKey("1");
    engine.RunFrames(1);
    EXPECT_FALSE(Button(0).IsActive());
    // A locked button's key does nothing.
    engine.input->PressKey("3");
    engine.RunFrames(5);
    EXPECT_EQ(Button(2).ActiveModel(), nullptr);
}

// Whatever holds a button, it shows the same held look as a finger on it (lit frame, sunk
// button) for as long as it is held, and the rest look comes back on release; a locked button
// never lights up.
TEST_F(ModuleButtons, EveryWayOfHoldingAButtonShowsTheHeldLook) {
    // A large case keeps the reload out of the test; a cooldown would change the button's look in
    // the middle of a hold.
    Weapon* a = Gun("wpn_a", 50, 2);
    ui->Init({a});
    engine.RunFrames(1);
    ActiveModelButton& button = Button(0);
    // The rest look is recorded before the first press and has to come back exactly after each
    // release.
    const Color rest = button.frame->color;
    const glm::vec3 restScale = button.transform()->GetLocalScale();
    Gamepad& pad = engine.input->gamepad();
    pad.Connect("pad");
    struct Way {
        const char* name;
        std::function<void(bool)> hold;
    };
    // Each entry presses on true and releases on false, so the loop can treat a finger, a key and
    // a controller button alike.
    const Way ways[] = {
        {"finger", [&](bool down) { down ? button.OnPointerDown(pointer) : button.OnPointerUp(pointer); }},
        {"key F", [&](bool down) { down ? engine.input->PressKey("F") : engine.input->ReleaseKey("F"); }},
        {"key 1", [&](bool down) { down ? engine.input->PressKey("1") : engine.input->ReleaseKey("1"); }},
        {"controller A", [&](bool down) { down ? pad.Press(PadButton::A) : pad.Release(PadButton::A); }},
    };
    Color fingerLook;
    glm::vec3 fingerScale{0};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.hold(true);
        engine.RunFrames(3);
        ASSERT_TRUE(button.IsActive());
        EXPECT_TRUE(button.ShowsHeld());
        EXPECT_NE(button.frame->color, rest);
        EXPECT_LT(button.transform()->GetLocalScale().x, restScale.x);
        // The finger comes first in the array, so its look is stored before the other ways are
        // compared with it. Moving it down would compare them with unset values.
        if (std::string(way.name) == "finger") {
            fingerLook = button.frame->color;
            fingerScale = button.transform()->GetLocalScale();
        }
        EXPECT_EQ(button.frame->color, fingerLook);
        EXPECT_EQ(button.transform()->GetLocalScale(), fingerScale);
        way.hold(false);
        engine.RunFrames(2);
        EXPECT_FALSE(button.ShowsHeld());
        EXPECT_EQ(button.frame->color, rest);
        EXPECT_EQ(button.transform()->GetLocalScale(), restScale);
    }
    engine.input->PressKey("F");
    engine.RunFrames(2);
    EXPECT_FALSE(Button(1).ShowsHeld()) << "a locked button has nothing to fire";
    engine.input->ReleaseKey("F");
}
