// The chase camera, the per-ship camera settings, the free-look camera, the custom pointer and
// the random sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FlightFixture.h"
#include "battle/CameraPosition.h"
#include "battle/CustomPointer.h"
#include "battle/FlightMath.h"
#include "battle/LookCamera.h"
#include "battle/RandomSoundAwake.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"

namespace {
// The camera's offset from the flight body, in the body's own axes.
glm::vec3 LocalOffset(FlightRig& rig) {
    return rig.body->transform()->InverseTransformPoint(rig.cam->transform()->GetPosition());
}
}  // namespace

TEST(CameraFlightFollow, SettlesBehindAndAboveTheTargetAndSwingsWithYaw) {
    FlightRig rig;
    // A turned body makes world and local offsets differ, so the checks below prove that the
    // camera follows in the body's own axes.
    rig.body->transform()->SetEulerAngles({0, 40, 0});
    rig.fc->slow_speed = 0;
    rig.e.RunSeconds(3.0f);
    glm::vec3 off = LocalOffset(rig);
    EXPECT_NEAR(off.x, 0.0f, 1e-3f);
    EXPECT_NEAR(off.y, 3.0f, 1e-3f);
    EXPECT_NEAR(off.z, -3.0f, 1e-3f);
    // Looking at the target with the target's up.
    const glm::vec3 toTarget =
        glm::normalize(rig.body->transform()->GetPosition() - rig.cam->transform()->GetPosition());
    EXPECT_LT(FlightMath::Angle(rig.cam->transform()->Forward(), toTarget), 0.5f);

    // Full right stick: yaw 0.5 shifts the goal 0.0025 sideways.
    rig.fc->turnspeed = 0;  // keep the body's heading
    rig.stick->SetValue({1, 0});
    rig.e.RunSeconds(3.0f);
    // The goal is in world space, so the sideways shift is scaled by the body's right axis: at a
    // heading of 40 degrees, Right().x is about 0.77 and the expected difference about 0.0019.
    EXPECT_NEAR(rig.cam->GoalPosition().x - rig.body->transform()->TransformPoint({0, 3, -3}).x,
                0.0025f * rig.body->transform()->Right().x, 1e-4f);
    // In the body's axes the whole 0.0025 shows up in x. The tolerance is wider here because this
    // is the camera's actual position, not its goal.
    EXPECT_NEAR(LocalOffset(rig).x, 0.0025f, 2e-4f);
}

// The right stick swings the chase camera around the ship and lets it ease back; a resting stick
// (inside its dead zone) leaves the chase exactly where it was.
TEST(CameraFlightFollow, TheRightStickLooksAroundTheShipAndLetsGoBackBehindIt) {
    const struct {
        glm::vec2 stick, look;
    } inputs[] = {
        {{0.1f, 0.1f}, {0, 0}},      // inside the dead zone
        {{1, 0}, {1, 0}},            // full right
        {{0, -0.575f}, {0, -0.5f}},  // half of the way past the rest zone, down
    };
    // With a dead zone of 0.15, the stick (0.1, 0.1) has length 0.14 and reads as rest. Past the
    // zone the range is stretched back to 0..1: (0.575 - 0.15) / (1 - 0.15) = 0.5.
    for (const auto& c : inputs) {
        const glm::vec2 got = CameraFlightFollow::LookInput(c.stick, 0.15f);
        EXPECT_NEAR(got.x, c.look.x, 1e-4f);
        EXPECT_NEAR(got.y, c.look.y, 1e-4f);
    }

    FlightRig rig;
    rig.fc->slow_speed = 0;
    rig.fc->turnspeed = 0;
    rig.e.RunSeconds(3.0f);
    // Taken before the pad is touched, this is the reference for both the drop in height and the
    // final return.
    const glm::vec3 behind = LocalOffset(rig);
    Gamepad& pad = rig.e.input->gamepad();
    pad.Connect("Test pad");
    pad.SetAxis(PadAxis::RightX, 1.0f);
    rig.e.RunSeconds(3.0f);
    // Full right at 120 degrees: the camera hangs off the ship's left and ahead, looking right.
    glm::vec3 off = LocalOffset(rig);
    EXPECT_NEAR(rig.cam->look().x, 1.0f, 1e-3f);
    // With a follow distance of 3, sin 120 = 0.87 gives x of about -2.6 (left), and cos 120 = -0.5
    // gives z of about +1.5 (ahead).
    EXPECT_NEAR(off.x, -3.0f * std::sin(glm::radians(120.0f)), 0.05f);
    EXPECT_NEAR(off.z, -3.0f * std::cos(glm::radians(120.0f)), 0.05f);
    // A dot product of unit vectors above 0.5 means the view is within 60 degrees of the ship's
    // right.
    EXPECT_GT(glm::dot(rig.cam->transform()->Forward(), rig.body->transform()->Right()), 0.5f);
    // Up: the camera drops below its height and looks up past the ship.
    pad.SetAxis(PadAxis::RightX, 0.0f);
    pad.SetAxis(PadAxis::RightY, 1.0f);
    rig.e.RunSeconds(3.0f);
    EXPECT_LT(LocalOffset(rig).y, behind.y - 1.0f);
    // Let go, it settles behind the ship exactly as before.
    pad.SetAxis(PadAxis::RightY, 0.0f);
    rig.e.RunSeconds(4.0f);
    // The comparison is exact: the look has to reach zero, not just keep shrinking towards it.
    EXPECT_EQ(rig.cam->look(), glm::vec2(0.0f));
    off = LocalOffset(rig);
    EXPECT_NEAR(off.x, behind.x, 1e-3f);
    EXPECT_NEAR(off.y, behind.y, 1e-3f);
    EXPECT_NEAR(off.z, behind.z, 1e-3f);
}

TEST(CameraFlightFollow, AfterburnerJittersTheAimByUpToTheShakeAmount) {
    FlightRig rig;
    rig.fc->slow_speed = 0;
    rig.e.RunSeconds(3.0f);
    // The reference must be read after the camera has settled and before the afterburner goes on,
    // or the settling itself would count as jitter.
    const glm::quat calm = rig.cam->transform()->GetRotation();
    rig.fc->isTrust = true;
    float biggest = 0;
    for (int i = 0; i < 30; ++i) {
        rig.e.Step();
        // Keeps the largest deviation of 30 frames, since the jitter of any single frame may
        // happen to be close to zero.
        biggest = std::max(biggest, FlightMath::Angle(calm, rig.cam->transform()->GetRotation()));
    }
    EXPECT_GT(biggest, 1.0f) << "the aim jitters";
    // A 2-unit jitter on a look vector about 4.2 long stays well under 60 degrees.
    EXPECT_LT(biggest, 60.0f);

    FlightRig still;
    // The counter-example: the afterburner is on but the shake is off. A zero afterburner speed
    // keeps the thrust from moving the ship, so any remaining rotation would come from the aim.
    still.cam->shake_on_afterburn = false;
    still.fc->isTrust = true;
    still.fc->afterburner_speed = 0;
    still.e.RunSeconds(3.0f);
    const glm::quat a = still.cam->transform()->GetRotation();
    still.e.RunFrames(10);
    EXPECT_LT(FlightMath::Angle(a, still.cam->transform()->GetRotation()), 0.05f);
}

// Once per cause, not once per physics step: a dead ship's camera would otherwise flood the log.
TEST(CameraFlightFollow, MissingTargetOrControlLogsOncePerCauseAndStaysPut) {
    struct Case {
        bool target, control;
        const char* text;
    };
    for (const Case& c : {Case{false, true, "(Flight Controls) Camera target is null!"},
                          Case{true, false, "(Flight Controls) Flight controller is null on camera!"}}) {
        FlightRig rig;
        if (!c.target) rig.cam->target.Reset();
        if (!c.control) rig.cam->control.Reset();
        // An arbitrary spot away from the chase position, so that even one follow step would show
        // up in the comparison below.
        rig.cam->transform()->SetPosition({7, 7, 7});
        LogCapture log;
        rig.e.RunFrames(60);  // a second: fifty physics steps
        EXPECT_EQ(log.Count(c.text), 1u);
        EXPECT_EQ(rig.cam->transform()->GetPosition(), glm::vec3(7, 7, 7));
        // The cause goes and comes back: that is news again.
        if (!c.target) rig.cam->target = rig.fc->transform();
        if (!c.control) rig.cam->control = rig.fc;
        // Three frames are 0.05 s, which covers at least two physics steps of 0.02 s, so the
        // camera runs with both links in place and its next failure counts as a new one.
        rig.e.RunFrames(3);
        if (!c.target) rig.cam->target.Reset();
        if (!c.control) rig.cam->control.Reset();
        rig.e.RunFrames(30);
        EXPECT_EQ(log.Count(c.text), 2u);
    }
}

TEST(CameraPosition, AShipSetsTheChaseCameraDistanceWhenItFirstRuns) {
    FlightRig rig;
    rig.cam->gameObject()->AddComponent<Camera>();
    auto* cp = rig.ship->AddComponent<CameraPosition>();
    // Set before the first frame, because the component hands these values to the chase camera
    // when it first runs.
    cp->followDistance = 8;
    cp->cameraElevation = 2;
    rig.fc->slow_speed = 0;
    rig.e.RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(rig.cam->follow_distance, 8.0f);
    // The distance of 8 becomes z = -8 behind the ship, and the elevation of 2 becomes y = +2.
    EXPECT_NEAR(LocalOffset(rig).z, -8.0f, 1e-3f);
    EXPECT_NEAR(LocalOffset(rig).y, 2.0f, 1e-3f);
}

TEST(CameraPosition, FixCameraTweensTheMainCameraToTheMenuOrHangarPose) {
    for (bool hangar : {false, true}) {
        Engine e;
        GameObject* camObj = e.CreateObject("Main");
        camObj->AddComponent<Camera>();
        auto* cp = e.CreateObject("Ship")->AddComponent<CameraPosition>();
        // The position is shared by both modes; only the rotation differs between menu and hangar.
        cp->positionCameraMenu = {0, 2, -9};
        cp->rotationCameraMenu = {12, 0, 0};
        cp->rotationCameraHangar = {18, 20, 0};
        e.Step();
        cp->FixCamera(hangar);
        e.RunSeconds(0.5f);
        // Two samples bracket the tween: it must still be under way after 0.5 s and finished by
        // 1.1 s.
        EXPECT_GT(glm::distance(camObj->transform()->GetPosition(), glm::vec3(0, 2, -9)), 0.01f) << "still moving";
        e.RunSeconds(0.6f);
        EXPECT_NEAR(glm::distance(camObj->transform()->GetPosition(), glm::vec3(0, 2, -9)), 0.0f, 1e-4f);
        const glm::quat goal = EulerToQuat(hangar ? glm::vec3(18, 20, 0) : glm::vec3(12, 0, 0));
        EXPECT_LT(FlightMath::Angle(camObj->transform()->GetRotation(), goal), 0.01f);

        // The offset is added to the Euler angles of the current pose, giving (12, 5, 0) for the
        // menu and (18, 25, 0) for the hangar. No frame runs in between, so it has to take effect
        // at once.
        cp->MoveCamera({0, 5, 0});
        EXPECT_LT(
            FlightMath::Angle(camObj->transform()->GetRotation(),
                              EulerToQuat((hangar ? glm::vec3(18, 20, 0) : glm::vec3(12, 0, 0)) + glm::vec3(0, 5, 0))),
            0.01f);
    }
}

TEST(LookCamera, SecondaryButtonMouseLookClampsTheVerticalAngleAndUJumpsHigh) {
    Engine e;
    GameObject* go = e.CreateObject("Look");
    auto* rb = go->AddComponent<Rigidbody>();
    auto* look = go->AddComponent<LookCamera>();
    e.Step();
    EXPECT_TRUE(rb->freezeRotation);

    // The axes hold their values from here on, so pressing the button is the only thing that
    // changes before the next check.
    e.input->SetAxis("Mouse Y", 4);
    e.input->SetAxis("Mouse X", 2);
    e.RunFrames(3);
    EXPECT_EQ(look->RotY(), 0.0f) << "no look without the secondary button";

    e.input->MouseDown(1, {10, 10});
    e.RunFrames(2);
    // Two frames of Mouse Y at 4 make 8 units, and 40 degrees means 5 degrees per unit. Mouse X at
    // 2 gives 20 degrees of yaw by the same factor.
    EXPECT_FLOAT_EQ(look->RotY(), 40.0f);
    const glm::vec3 ang = go->transform()->GetLocalEulerAngles();
    // Pitch is the negated vertical angle, and Euler angles are read back in 0..360, so -40
    // appears as 320.
    EXPECT_NEAR(ang.x, 320.0f, 0.01f);  // -40
    EXPECT_NEAR(ang.y, 20.0f, 0.01f);
    e.RunFrames(10);
    // Ten more frames at 20 degrees each would reach 240, so the value has to stop at the limit.
    EXPECT_FLOAT_EQ(look->RotY(), 89.5f);

    e.input->PressKey("U");
    e.Step();
    EXPECT_EQ(go->transform()->GetLocalPosition(), glm::vec3(0, 3500, 0));
}

TEST(CustomPointer, MovesWithTheMouseReturnsToCentreAndStaysOnScreen) {
    Engine e;  // screen 1280 x 720
    auto* p = e.CreateObject("Pointer")->AddComponent<CustomPointer>();
    // The instance and the centred start position are checked before any frame has run, so adding
    // the component is enough to set them.
    EXPECT_EQ(CustomPointer::instance, p);
    EXPECT_EQ(p->pointerPosition, glm::vec2(640, 360));
    LogCapture log;
    p->use_mouse_input = true;
    p->deadzone_radius = 50;
    e.Step();
    EXPECT_TRUE(log.Contains("(FlightControls) Warning: No texture set for the custom pointer!"));
    // The rectangle spans the dead zone's diameter, twice the radius of 50.
    EXPECT_EQ(p->deadzone_rect.width, 100.0f);

    e.input->SetAxis("Mouse X", 2);
    e.Step();
    // Two units of mouse movement shift the pointer by 30 pixels from 640, which is 15 pixels per
    // unit.
    EXPECT_FLOAT_EQ(p->pointerPosition.x, 670.0f);
    e.input->SetAxis("Mouse X", 100);
    e.RunFrames(5);
    EXPECT_FLOAT_EQ(p->pointerPosition.x, 1280.0f) << "clamped to the screen";

    e.input->SetAxis("Mouse X", 0);
    p->pointer_returns_to_center = true;
    e.RunFrames(120);
    // The dead zone ends at 640 + 50 = 690, so the limit of 700 allows for a stop near its edge
    // rather than at the exact centre.
    EXPECT_LT(p->pointerPosition.x, 700.0f) << "drifts back into the dead zone";
    p->instant_snapping = true;
    p->pointerPosition = {1000, 100};
    // A single frame is enough here, unlike the gradual drift above.
    e.Step();
    EXPECT_EQ(p->pointerPosition, glm::vec2(640, 360));
    p->center_lock = true;
    // Ten pixels off centre is inside the dead zone, where the lock draws the pointer at the
    // centre. DrawPosition is asked directly, without a frame in between.
    p->pointerPosition = {650, 360};
    EXPECT_EQ(p->DrawPosition(), glm::vec2(640, 360));
}

TEST(CustomPointer, WithoutAnInputMethodLogsAnError) {
    Engine e;
    auto* p = e.CreateObject("Pointer")->AddComponent<CustomPointer>();
    p->use_mouse_input = false;
    // With a texture set, the missing-texture warning has no cause, so the log shows the input
    // error on its own.
    p->pointerTexture = "Sprites/Pointer";
    LogCapture log;
    e.Step();
    EXPECT_TRUE(log.Contains("No input method selected"));
    EXPECT_FALSE(log.Contains("No texture"));
}

TEST(RandomSoundAwake, PlaysOneOfTheVariantsOnceAndEveryVariantComesUp) {
    std::set<std::string> heard;
    // Each seed gets a fresh engine, so the picks differ between runs of the loop but repeat from
    // one test run to the next. If the picks are even, the chance of 40 of them missing a variant
    // is below one in a million.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        EngineConfig cfg;
        cfg.seed = seed;
        Engine e(cfg);
        GameObject* go = e.CreateObject("Boom");
        auto* src = go->AddComponent<AudioSource>();
        auto* r = go->AddComponent<RandomSoundAwake>();
        r->source = src;
        // Each clip holds 88200 silent samples, far longer than the few frames run here, so the
        // voice is still playing when the voices are counted again.
        for (const char* n : {"a", "b", "c"})
            r->playVariations.push_back(std::make_shared<AudioClip>(n, std::vector<int16_t>(44100 * 2, 0)));
        e.Step();
        const auto& voices = AudioSystem::For(e).Voices();
        // This must be an ASSERT, because the code below reads voices[0].
        ASSERT_EQ(voices.size(), 1u) << "exactly one variant plays";
        heard.insert(voices[0].clip->name());
        e.RunFrames(5);
        EXPECT_EQ(AudioSystem::For(e).Voices().size(), 1u) << "and only once";
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
}
