/*
 * Checks how controller and keyboard state becomes steering, throttle, side-steps and module
 * slots. The table tests call FlightInputs on a fresh connected Gamepad for each row, so no axis
 * or button carries over. The last test runs a whole FlightRig as one continuous flight, where
 * each stage starts from the speed and heading the stage before left; an axis is therefore put
 * back to zero before the next input is judged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "battle/FlightInputs.h"
#include "platform/Input.h"

TEST(FlightInputs, StickDeadZoneAndStretchTable) {
    struct Case {
        float x, y;
        float wantX, wantY;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.1f, 0.1f, 0.0f, 0.0f},  // inside the dead zone, even as a diagonal (0.141)
        {0.15f, 0.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 1.0f, 0.0f},
        {0.575f, 0.0f, 0.5f, 0.0f},  // half of the travel past the dead zone
        {0.0f, -1.0f, 0.0f, -1.0f},
        {1.0f, 1.0f, std::sqrt(0.5f), std::sqrt(0.5f)},  // a corner keeps its direction, length 1
    };
    for (const Case& c : cases) {
        Gamepad pad;
        pad.Connect("pad");
        pad.SetAxis(PadAxis::LeftX, c.x);
        pad.SetAxis(PadAxis::LeftY, c.y);
        // Travel is rescaled from the edge of the dead zone: 0.575 gives (0.575 - 0.15) / (1 -
        // 0.15) = 0.5. A corner of (1, 1) has length 1.414 and is cut to 1, about 0.707 on each
        // axis.
        const glm::vec2 v = FlightInputs::PadStick(pad);
        EXPECT_NEAR(v.x, c.wantX, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(v.y, c.wantY, 1e-4f) << c.x << ", " << c.y;
    }
}

TEST(FlightInputs, TriggersSideStepsAndModuleButtonsTable) {
    struct Throttle {
        float right, left, want;
    } throttles[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, -1}, {1, 1, 0}, {0.04f, 0, 0}, {0.525f, 0, 0.5f}};
    for (const Throttle& t : throttles) {
        Gamepad pad;
        pad.Connect("pad");
        pad.SetAxis(PadAxis::TriggerRight, t.right);
        pad.SetAxis(PadAxis::TriggerLeft, t.left);
        // The left trigger counts against the right, so both fully pulled give 0. The last two
        // rows fit a dead zone of 0.05: 0.04 is ignored, and 0.525 gives (0.525 - 0.05) / 0.95 =
        // 0.5.
        EXPECT_NEAR(FlightInputs::PadThrottle(pad), t.want, 1e-4f) << t.right << " / " << t.left;
    }

    struct Step {
        bool left, right;
        int want;
    } steps[] = {{false, false, 0}, {true, false, -1}, {false, true, 1}, {true, true, 0}};
    for (const Step& s : steps) {
        Gamepad pad;
        pad.Connect("pad");
        if (s.left) pad.Press(PadButton::DpadLeft);
        if (s.right) pad.Press(PadButton::DpadRight);
        EXPECT_EQ(FlightInputs::PadSideStep(pad), s.want);
        pad.EndFrame();  // held, not pressed again: no second side-step
        EXPECT_EQ(FlightInputs::PadSideStep(pad), 0);
    }

    const PadButton buttons[] = {
        PadButton::A, PadButton::B, PadButton::X, PadButton::Y, PadButton::LeftShoulder, PadButton::RightShoulder};
    for (int slot = 0; slot < FlightInputs::kModuleSlots; ++slot) {
        // The array fixes the slot order and has six entries, so raising kModuleSlots above six
        // needs more entries here, or this reads past the end.
        EXPECT_EQ(FlightInputs::ModuleButton(slot), buttons[slot]);
        EXPECT_EQ(std::string(FlightInputs::ModuleKey(slot)), std::to_string(slot + 1));
    }
    // One below the first slot and one past the last: both must yield an empty button and a null
    // key name, not a neighbour's.
    for (int slot : {-1, FlightInputs::kModuleSlots}) {
        EXPECT_FALSE(FlightInputs::ModuleButton(slot));
        EXPECT_EQ(FlightInputs::ModuleKey(slot), nullptr);
    }
}

TEST(FlightInputs, SteeringTakesTheLongerOfArrowsAndStickAndNothingWithoutAController) {
    Input in;
    in.gamepad().Connect("pad");
    in.gamepad().SetAxis(PadAxis::LeftX, -0.5f);
    in.PressKey("Up");
    in.PressKey("Right");
    glm::vec2 v = FlightInputs::Steer(in);
    EXPECT_NEAR(v.x, std::sqrt(0.5f), 1e-4f) << "the arrows, a unit diagonal";
    EXPECT_NEAR(v.y, std::sqrt(0.5f), 1e-4f);
    in.ReleaseKey("Up");
    in.ReleaseKey("Right");
    v = FlightInputs::Steer(in);
    // The same stick value now wins because the arrows are up: (0.5 - 0.15) / 0.85 is about 0.41,
    // to the left.
    EXPECT_LT(v.x, -0.3f);
    in.gamepad().Disconnect();
    // LeftX was never set back to zero; the disconnect alone must silence it.
    EXPECT_EQ(FlightInputs::Steer(in), glm::vec2(0.0f));
    EXPECT_EQ(FlightInputs::PadThrottle(in.gamepad()), 0.0f);
}

// The flight control flown from a controller alone.
TEST(FlightInputs, AControllerFliesTheShipThrottleTurnAndSideStep) {
    FlightRig rig;
    rig.e.Step();
    Gamepad& pad = rig.e.input->gamepad();
    pad.Connect("pad");
    rig.fc->slow_speed = 4;
    pad.SetAxis(PadAxis::TriggerRight, 1.0f);
    rig.e.RunFrames(30);  // 0.5 s x 15, as W
    pad.SetAxis(PadAxis::TriggerRight, 0.0f);
    // Starting from 4, half a second at 15 per second adds 7.5.
    EXPECT_NEAR(rig.fc->slow_speed, 11.5f, 0.01f);
    pad.SetAxis(PadAxis::TriggerLeft, 1.0f);
    // Two seconds of braking are more than enough to use up the 11.5, so the lower limit is
    // reached and held.
    rig.e.RunFrames(120);
    EXPECT_EQ(rig.fc->slow_speed, 0.0f) << "the left trigger brakes, never below zero";
    pad.SetAxis(PadAxis::TriggerLeft, 0.0f);

    pad.SetAxis(PadAxis::LeftX, 1.0f);
    rig.e.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig.fc->yaw, 0.5f) << "as the on-screen stick pushed right";
    EXPECT_GT(rig.body->transform()->Forward().x, 0.0f);
    pad.SetAxis(PadAxis::LeftX, 0.0f);
    rig.stick->SetValue({0, 0.5f});
    rig.e.RunFrames(2);
    EXPECT_FLOAT_EQ(rig.fc->pitch, -0.125f) << "the controller at rest leaves the on-screen stick";

    EXPECT_FALSE(rig.fc->useManeuver);
    pad.Press(PadButton::DpadLeft);
    rig.e.RunFrames(2);
    EXPECT_TRUE(rig.fc->useManeuver);
    rig.e.RunSeconds(1.0f);
    // The model is a child of the body, so its local x does not depend on the right turn flown
    // earlier.
    EXPECT_LT(rig.model->transform()->GetLocalPosition().x, 0.0f) << "to the left";
}
