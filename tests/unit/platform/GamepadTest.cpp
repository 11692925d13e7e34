/*
 * Checks the controller state that Input holds, first set by hand and then driven through SDL by
 * controllers made in software. Down and up edges belong to one frame, so EndFrame has to run
 * between a press and the check that its edge is gone. In the SDL test a change to a virtual pad
 * is read from Input only after Pump has carried it over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/sdl/SdlGamepads.h"

TEST(Gamepad, ButtonsHaveFrameTransitionsAndUnpluggingLetsGo) {
    Input in;
    Gamepad& pad = in.gamepad();
    // Nothing is taken from a controller that is not there.
    pad.Press(PadButton::A);
    pad.SetAxis(PadAxis::LeftX, 0.5f);
    EXPECT_FALSE(in.gamepad().GetButton(PadButton::A));
    EXPECT_EQ(in.gamepad().GetAxis(PadAxis::LeftX), 0.0f);

    pad.Connect("pad");
    pad.Press(PadButton::A);
    pad.SetAxis(PadAxis::LeftX, 3.0f);         // clamped
    pad.SetAxis(PadAxis::TriggerLeft, -0.5f);  // a trigger never reads below rest
    EXPECT_TRUE(pad.GetButtonDown(PadButton::A));
    EXPECT_EQ(pad.GetAxis(PadAxis::LeftX), 1.0f);
    EXPECT_EQ(pad.GetAxis(PadAxis::TriggerLeft), 0.0f);
    // Ending the frame drops the down edge but not the hold: GetButton stays true while
    // GetButtonDown turns false.
    in.EndFrame();
    EXPECT_TRUE(pad.GetButton(PadButton::A));
    EXPECT_FALSE(pad.GetButtonDown(PadButton::A));

    pad.Disconnect();
    EXPECT_FALSE(pad.connected());
    EXPECT_FALSE(pad.GetButton(PadButton::A));
    EXPECT_TRUE(pad.GetButtonUp(PadButton::A));  // a held module button lets go
    EXPECT_EQ(pad.GetAxis(PadAxis::LeftX), 0.0f);
}

TEST(Gamepad, NamesReadBack) {
    // The casts need the enum values to run from 0 to the count without gaps.
    for (int i = 0; i < Gamepad::kButtons; ++i) {
        auto b = static_cast<PadButton>(i);
        EXPECT_EQ(PadButtonFromName(PadButtonName(b)), b);
    }
    for (int i = 0; i < Gamepad::kAxes; ++i) {
        auto a = static_cast<PadAxis>(i);
        EXPECT_EQ(PadAxisFromName(PadAxisName(a)), a);
    }
    // The lookup goes by the names PadButtonName gives, not the enumerator's spelling, so "A"
    // finds nothing, and neither does an empty name.
    EXPECT_FALSE(PadButtonFromName("A"));
    EXPECT_FALSE(PadAxisFromName(""));
}

// The SDL back end with a controller made in software: plugging in, sticks, triggers, buttons,
// unplugging while a button is held, and the next controller taking over.
TEST(SdlGamepads, VirtualControllerPlugsInDrivesTheInputAndUnplugs) {
    Input in;
    SdlGamepads pads(in);
    if (!pads.Start()) GTEST_SKIP() << "SDL cannot start controllers here";
    auto first = std::make_unique<SdlVirtualPad>();
    if (!first->attached()) GTEST_SKIP() << "no virtual controllers in this SDL";
    // The pad was attached after Start, so this Pump has to pick it up.
    pads.Pump();
    ASSERT_TRUE(in.gamepad().connected());

    first->SetAxis(PadAxis::LeftX, 0.5f);
    first->SetAxis(PadAxis::LeftY, 1.0f);  // pushed away from the player
    first->SetAxis(PadAxis::TriggerRight, 1.0f);
    first->SetButton(PadButton::LeftShoulder, true);
    pads.Pump();
    const Gamepad& pad = in.gamepad();
    // SDL carries axis values as 16-bit integers, so 0.5 comes back only nearly equal; hence the
    // tolerance.
    EXPECT_NEAR(pad.GetAxis(PadAxis::LeftX), 0.5f, 0.01f);
    EXPECT_NEAR(pad.GetAxis(PadAxis::LeftY), 1.0f, 0.01f);
    EXPECT_NEAR(pad.GetAxis(PadAxis::TriggerRight), 1.0f, 0.01f);
    EXPECT_NEAR(pad.GetAxis(PadAxis::TriggerLeft), 0.0f, 0.01f);
    EXPECT_TRUE(pad.GetButtonDown(PadButton::LeftShoulder));
    EXPECT_FALSE(pad.GetButton(PadButton::A));
    in.EndFrame();

    // Attached before the first one goes, so a single Pump has to let go of the held shoulder
    // button, zero the stick and switch to this pad.
    auto second = std::make_unique<SdlVirtualPad>();
    first.reset();  // unplugged with the shoulder held
    pads.Pump();
    EXPECT_TRUE(in.gamepad().GetButtonUp(PadButton::LeftShoulder));
    EXPECT_FALSE(in.gamepad().GetButton(PadButton::LeftShoulder));
    EXPECT_EQ(in.gamepad().GetAxis(PadAxis::LeftX), 0.0f);
    ASSERT_TRUE(in.gamepad().connected()) << "the controller still attached takes over";
    in.EndFrame();
    second->SetButton(PadButton::Start, true);
    pads.Pump();
    EXPECT_TRUE(in.gamepad().GetButtonDown(PadButton::Start));

    second.reset();
    pads.Pump();
    EXPECT_FALSE(in.gamepad().connected());
}
