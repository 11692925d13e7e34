// The player's flight control: swipes, keys, throttle and overspeed, manoeuvres, the physics step
// and the direct shot.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "battle/FlightMath.h"
#include "platform/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"

TEST(PlayerFlightControl, SwipesOnTheRightHalfSetThrottleAndManoeuvreCounter) {
    struct Case {
        const char* what;
        glm::vec2 at, delta;
        float throttleChange, maneurPower;
    };
    // Screen 1280 x 720: the right half starts past x = 640.
    const Case cases[] = {
        {"vertical 300 up raises the throttle by 3", {900, 200}, {0, 300}, 3.0f, 0.0f},
        {"vertical 150 down lowers it by 1.5", {900, 500}, {0, -150}, -1.5f, 0.0f},
        {"more horizontal than vertical: only the counter", {900, 300}, {80, 40}, 0.0f, 40.0f},
        {"more vertical than horizontal: both", {900, 300}, {-30, 60}, 0.6f, -15.0f},
        {"left half: ignored", {300, 300}, {0, 300}, 0.0f, 0.0f},
        {"left half, horizontal: ignored", {300, 300}, {150, 0}, 0.0f, 0.0f},
        {"exactly on the half-way line: ignored", {640, 300}, {0, 300}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A new rig per case, because the counter adds up from swipe to swipe and would carry over
        // into the next row.
        FlightRig rig;
        rig.e.Step();
        // The throttle is checked as a difference, so the rows hold whatever value the rig starts
        // with.
        const float before = rig.fc->slow_speed;
        rig.Swipe(1, c.at, c.delta);
        EXPECT_NEAR(rig.fc->slow_speed - before, c.throttleChange, 1e-4f) << c.what;
        EXPECT_NEAR(rig.fc->maneurPower, c.maneurPower, 1e-4f) << c.what;
    }
}

// The counter gathers across separate swipes. The first leaves 150 x 0.5 = 75, still short of the
// threshold; the second crosses it, which starts the manoeuvre and empties the counter, so the
// same swipes cannot start another.
TEST(PlayerFlightControl, TwoRightSwipesPastAHundredTriggerOneRightManoeuvre) {
    FlightRig rig;
    rig.e.Step();
    rig.Swipe(1, {900, 300}, {150, 0});
    EXPECT_FLOAT_EQ(rig.fc->maneurPower, 75.0f);
    EXPECT_FALSE(rig.fc->useManeuver);
    rig.Swipe(2, {900, 300}, {60, 0});  // 75 + 30 = 105
    EXPECT_TRUE(rig.fc->useManeuver);
    EXPECT_FLOAT_EQ(rig.fc->maneurPower, 0.0f);
    rig.e.RunSeconds(0.5f);
    EXPECT_GT(rig.model->transform()->GetLocalPosition().x, 0.5f) << "a right side-step moves the model to +x";
    EXPECT_LT(rig.fc->RotateAngle(), -50.0f) << "and rolls the visible ship the other way";
}

// A request made while a manoeuvre runs must be dropped, not queued or swapped in. Clearing the
// counter matters too: a leftover 125 would start a right side-step as soon as the left one ended.
TEST(PlayerFlightControl, ManoeuvreRequestDuringOneIsIgnoredButItsCounterIsCleared) {
    FlightRig rig;
    rig.e.Step();
    // The manoeuvre starts on the release, so the press needs a frame of its own first; the step
    // after the release is the one that acts on it.
    rig.e.input->PressKey("A");
    rig.e.Step();
    rig.e.input->ReleaseKey("A");  // key A released: left manoeuvre
    rig.e.Step();
    ASSERT_TRUE(rig.fc->useManeuver);
    rig.e.RunSeconds(0.3f);
    rig.Swipe(1, {900, 300}, {250, 0});  // 125: would be a right manoeuvre
    EXPECT_FLOAT_EQ(rig.fc->maneurPower, 0.0f);
    rig.e.RunSeconds(0.3f);
    EXPECT_LT(rig.model->transform()->GetLocalPosition().x, -1.0f) << "still the left side-step";
}

// Samples one right manoeuvre on both sides of its changes: evasion begins between 0.7 and 0.8 s
// and ends between 1.45 and 1.55 s, well before the manoeuvre itself ends between 3.4 and 3.6 s.
// Being in a manoeuvre is therefore not the same as being evasive.
TEST(PlayerFlightControl, ManoeuvreTimelineAndItsEvasiveWindow) {
    FlightRig rig;
    rig.e.Step();
    rig.e.input->PressKey("D");
    rig.e.Step();
    rig.e.input->ReleaseKey("D");
    rig.e.Step();  // the manoeuvre starts in this frame
    const double t0 = rig.e.time.time;
    struct Sample {
        double at;
        bool evasive, running;
    };
    // Times must rise from row to row, since the loop below can only step forward from the
    // previous sample.
    const Sample samples[] = {{0.1, false, true},  {0.7, false, true}, {0.8, true, true},  {1.45, true, true},
                              {1.55, false, true}, {3.4, false, true}, {3.6, false, false}};
    // The extremes are gathered in every stepped frame, because the peak of the side-step and of
    // the roll can fall between two samples.
    float maxX = 0, minRoll = 0;
    for (const Sample& s : samples) {
        while (rig.e.time.time - t0 < s.at) {
            rig.e.Step();
            maxX = std::max(maxX, rig.model->transform()->GetLocalPosition().x);
            minRoll = std::min(minRoll, rig.fc->RotateAngle());
        }
        EXPECT_EQ(rig.fc->IsEvasive(), s.evasive) << "at " << s.at << " s";
        EXPECT_EQ(rig.fc->useManeuver, s.running) << "at " << s.at << " s";
    }
    EXPECT_NEAR(maxX, 5.0f, 0.05f);
    // The roll goes past a full turn, so RotateAngle has to be a running angle; wrapped into 0 to
    // 360 it could not reach -400.
    EXPECT_NEAR(minRoll, -400.0f, 1.0f);
    // Offset and roll must both return to zero, or the next manoeuvre would start from a displaced
    // model.
    EXPECT_NEAR(rig.model->transform()->GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rig.fc->RotateAngle(), 0.0f, 1e-4f);
}

TEST(PlayerFlightControl, KeysDriveTheThrottleWhichNeverGoesBelowZero) {
    FlightRig rig;
    rig.e.Step();
    rig.fc->slow_speed = 4;
    rig.e.input->PressKey("W");
    rig.e.RunFrames(30);  // 0.5 s x 15 = 7.5
    rig.e.input->ReleaseKey("W");
    EXPECT_NEAR(rig.fc->slow_speed, 11.5f, 0.01f);
    // Two seconds of S are long enough to use up the 11.5 left by W, so the floor is really
    // reached. The comparison is exact because a clamp gives zero itself, not a value near it.
    rig.e.input->PressKey("S");
    rig.e.RunFrames(120);
    EXPECT_EQ(rig.fc->slow_speed, 0.0f);
}

// With speed 20 the cap is 1.5 x 20 = 30. A throttle of 40 is 20 over, which makes slowMod 20 + 1
// = 21; one frame's sinking takes off just 21 / 60 = 0.35, so it is the cap that brings 40 down to
// 30.
TEST(PlayerFlightControl, OverspeedIsCappedThenSinksBackToSpeed) {
    FlightRig rig;
    rig.e.Step();
    rig.fc->speed = 20;
    rig.fc->slow_speed = 40;  // twice the top speed
    rig.e.Step();
    EXPECT_LE(rig.fc->slow_speed, 30.0f);
    EXPECT_TRUE(rig.fc->afterburner_Active);
    EXPECT_FLOAT_EQ(rig.fc->slowMod, 21.0f) << "turning is divided by overspeed + 1";
    float last = rig.fc->slow_speed;
    int frames = 0;
    // The frame limit turns a throttle that never comes down into a failed check instead of an
    // endless loop.
    while (rig.fc->slow_speed > 20.0f && frames < 600) {
        rig.e.Step();
        ASSERT_LT(rig.fc->slow_speed, last);
        last = rig.fc->slow_speed;
        ++frames;
    }
    EXPECT_LT(frames, 600);
    // A frame takes off dt x (over + 1). The frame that crosses the top speed starts less than 1
    // over it, so it removes less than 2 / 60 and cannot undershoot by more than that.
    EXPECT_GT(rig.fc->slow_speed, 20.0f - 1.0f / 60.0f * 2.0f) << "it stops just below the top speed";
    // One more frame is needed: slowMod is worked out from the throttle before it sinks, so in the
    // crossing frame it is still above 1.
    rig.e.Step();
    EXPECT_FLOAT_EQ(rig.fc->slowMod, 1.0f);
    EXPECT_LE(rig.fc->slow_speed, 20.0f);
}

// Just the visible ship is turned, not the body, so a velocity along the body's own nose would
// fail the x check. Two seconds give the speed time to settle near the throttle.
TEST(PlayerFlightControl, BodyFliesWhereTheVisibleShipPointsAtTheThrottledSpeed) {
    FlightRig rig;
    rig.fc->slow_speed = 10;
    rig.ship->transform()->SetEulerAngles({0, 90, 0});  // visible ship points along +x
    rig.e.RunSeconds(2.0f);
    const glm::vec3 v = rig.rb->GetVelocity();
    EXPECT_NEAR(glm::length(v), 10.0f, 0.2f);
    EXPECT_GT(v.x, 0.0f);
}

TEST(PlayerFlightControl, AtTheEndOfABattleTheShipSlowsByATenthPerStepAndNoLongerTurns) {
    FlightRig rig;
    rig.fc->slow_speed = 15;
    rig.e.RunSeconds(2.0f);
    // Throttle and turn speed at zero stand for the end of the battle. The stick is pushed fully
    // over to show that input no longer turns the ship, and the spin is cleared so that none is
    // left from the flight before.
    rig.fc->slow_speed = 0;
    rig.fc->turnspeed = 0;
    rig.stick->SetValue({1, 1});
    rig.rb->SetAngularVelocity(glm::vec3(0.0f));
    const float v0 = rig.rb->GetSpeed();
    // The slowing is applied per physics step, and three frames need not hold three of those, so
    // the steps are counted.
    const uint64_t steps0 = rig.e.time.fixedStepCount;
    rig.e.Step();
    rig.e.Step();
    rig.e.Step();
    const int steps = static_cast<int>(rig.e.time.fixedStepCount - steps0);
    // With no steps the factor would be 0.9^0 = 1 and the speed check would pass without testing
    // anything.
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(rig.rb->GetSpeed(), v0 * std::pow(0.9f, static_cast<float>(steps)), 0.05f);
    EXPECT_NEAR(glm::length(rig.rb->GetAngularVelocity()), 0.0f, 1e-6f);
}

TEST(PlayerFlightControl, JoystickTurnsTheBodyPitchUpAndYawRight) {
    FlightRig rig;
    rig.e.Step();
    rig.stick->SetValue({1, 0});
    rig.e.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig.fc->yaw, 0.5f);
    EXPECT_GT(rig.body->transform()->Forward().x, 0.0f) << "stick right turns right";
    // A second rig keeps the pitch check apart from the heading the first one has already turned
    // to. Lifting the nose is negative pitch, and a full stick gives half as much of it as of yaw:
    // 0.25 against 0.5.
    FlightRig up;
    up.e.Step();
    up.stick->SetValue({0, 1});
    up.e.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(up.fc->pitch, -0.25f);
    EXPECT_GT(up.body->transform()->Forward().y, 0.0f) << "stick up lifts the nose";
}

TEST(PlayerFlightControl, BankingRollsTheModelAgainstTheYaw) {
    FlightRig rig;
    rig.e.Step();
    rig.stick->SetValue({1, 0});
    rig.e.RunSeconds(0.5f);
    // The model's roll relative to the body: a right turn banks it to the right (negative z).
    const glm::quat rel = glm::inverse(rig.body->transform()->GetRotation()) * rig.model->transform()->GetRotation();
    // Taking the body's rotation out first leaves the model's own bank. A bank of -15 reads as 345
    // here, so above 180 means negative, and the upper bound rules out a roll too small to count.
    const float z = QuatToEuler(rel).z;
    EXPECT_GT(z, 180.0f) << "negative roll reads as an angle above 180";
    EXPECT_LT(z, 359.9f);
}

TEST(PlayerFlightControl, WithoutAThrustAxisSpeedIsNotRegulatedAndTheAxisIsNamedInTheLog) {
    // The capture has to exist before the rig, so that it hears messages logged during set-up as
    // well as in the first step.
    LogCapture log;
    FlightRig rig(false);
    rig.e.Step();
    EXPECT_FALSE(rig.fc->thrust_exists);
    EXPECT_TRUE(log.Contains("\"Thrust\""));
    // A regulated body would be drawn from 7 towards this throttle of 20; staying at 7 shows that
    // the throttle has no effect.
    rig.fc->slow_speed = 20;
    rig.rb->SetVelocity({0, 0, 7});
    rig.e.RunSeconds(1.0f);
    EXPECT_NEAR(rig.rb->GetSpeed(), 7.0f, 0.01f) << "the body keeps whatever speed it had";
}

TEST(PlayerFlightControl, ShakeCamTurnsTheRigByAtMostTheShakePower) {
    FlightRig rig;
    rig.e.Step();
    const glm::quat before = rig.cam->transform()->GetRotation();
    rig.fc->ShakeCam(2.0f);
    const float turned = FlightMath::Angle(before, rig.cam->transform()->GetRotation());
    EXPECT_GT(turned, 0.0f);
    // The bound is the diagonal of three axes turned by up to 2 each: 2 x sqrt(3), about 3.46,
    // plus a little for rounding.
    EXPECT_LE(turned, 2.0f * std::sqrt(3.0f) + 0.01f);
}

// The set-up is completed piece by piece, and fireShot is called after each to see which lack it
// reports. The log captures sit in their own blocks so that the second cannot pass on a message
// from the first.
TEST(PlayerFlightControl, FireShotChecksItsSetUpThenWalksTheWeaponPoints) {
    FlightRig rig;
    rig.e.Step();
    {
        LogCapture log;
        rig.fc->fireShot();
        EXPECT_TRUE(log.Contains("bullet")) << "no projectile template";
    }
    GameObject* tpl = rig.e.CreateTemplate("Shot");
    tpl->AddComponent<Rigidbody>();
    rig.fc->bullet = tpl;
    {
        LogCapture log;
        rig.fc->fireShot();
        EXPECT_TRUE(log.Contains("main camera"));
    }
    rig.e.CreateObject("MainCamera")->AddComponent<Camera>();
    GameObject* p0 = rig.e.CreateObject("P0", rig.body->transform());
    GameObject* p1 = rig.e.CreateObject("P1", rig.body->transform());
    p0->transform()->SetLocalPosition({-1, 0, 0});
    p1->transform()->SetLocalPosition({1, 0, 0});
    rig.fc->weaponPoint = {p0->transform(), p1->transform()};
    // Something ahead to aim at.
    GameObject* rock = rig.e.CreateObject("Rock");
    rock->transform()->SetPosition({0, 0, 50});
    rock->AddComponent<SphereCollider>()->SetRadius(3);
    rig.e.Step();

    std::vector<float> xs;
    // Three shots over two points take the cursor from 0 to 1, back to 0, then to 1 again.
    for (int i = 0; i < 3; ++i) {
        rig.fc->fireShot();
        rig.e.Step();
    }
    // Fired copies are top-level objects that keep the template's name, which is how they are told
    // from the rest of the scene.
    for (Transform* t : rig.e.ActiveScene().RootTransforms())
        if (t->gameObject()->name == "Shot") xs.push_back(t->GetPosition().x);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(rig.fc->wpNum, 1) << "the cursor wrapped after the last point";
}

TEST(PlayerFlightControl, ASideStepNeedsTheCounterPastAHundredEitherWay) {
    struct Case {
        float dx;  // one horizontal swipe on the right half; the counter takes half of it
        bool starts;
        float modelX;  // sign of the side-step
    };
    // The threshold is strict: 200 x 0.5 = 100 starts nothing, 202 x 0.5 = 101 does, and the same
    // holds to the left.
    const Case cases[] = {{200, false, 0}, {202, true, 1}, {-200, false, 0}, {-202, true, -1}, {0, false, 0}};
    for (const Case& c : cases) {
        FlightRig rig;
        rig.e.Step();
        rig.Swipe(1, {900, 300}, {c.dx, 0});
        rig.e.Step();
        EXPECT_EQ(rig.fc->useManeuver, c.starts) << "dx " << c.dx;
        EXPECT_FLOAT_EQ(rig.fc->maneurPower, c.starts ? 0.0f : c.dx * 0.5f) << "dx " << c.dx;
        rig.e.RunSeconds(0.5f);
        const float x = rig.model->transform()->GetLocalPosition().x;
        // Without a manoeuvre the model must not move at all, hence the exact zero. Multiplying by
        // the expected sign lets one comparison serve both sides.
        if (c.modelX == 0) EXPECT_EQ(x, 0.0f) << "dx " << c.dx;
        else EXPECT_GT(x * c.modelX, 0.5f) << "dx " << c.dx;
    }
}

TEST(PlayerFlightControl, AnyOverspeedIsCappedAtOneAndAHalfTimesSpeedAndDullsTheTurn) {
    struct Case {
        float throttle;
    };
    for (const Case c : {Case{20.5f}, Case{25}, Case{40}, Case{100}}) {
        FlightRig rig;
        rig.e.Step();
        rig.fc->speed = 20;
        rig.fc->slow_speed = c.throttle;
        rig.e.Step();
        const float dt = 1.0f / 60.0f;
        const float over = c.throttle - 20;
        EXPECT_FLOAT_EQ(rig.fc->slowMod, over + 1) << c.throttle;
        // One frame sinks by dt x (over + 1) and is then capped. From 25 that is 25 - 6 / 60 =
        // 24.9, under the cap; from 40 it is 39.65, which becomes 30.
        EXPECT_FLOAT_EQ(rig.fc->slow_speed, std::min(c.throttle - dt * (over + 1), 30.0f)) << c.throttle;
        // Sinking slows as the excess shrinks: from the cap, 10 over, it takes about ln(11) = 2.4
        // s to reach the top speed, so 3 s is enough for the higher throttles too.
        rig.e.RunSeconds(3);
        EXPECT_LE(rig.fc->slow_speed, 20.0f) << c.throttle << ": back at speed";
        EXPECT_GT(rig.fc->slow_speed, 19.9f) << c.throttle << ": and no lower";
        EXPECT_FLOAT_EQ(rig.fc->slowMod, 1.0f) << c.throttle;
    }
    // At exactly the top speed nothing sinks.
    FlightRig rig;
    rig.e.Step();
    rig.fc->speed = 20;
    rig.fc->slow_speed = 20;
    rig.e.RunFrames(30);
    EXPECT_FLOAT_EQ(rig.fc->slow_speed, 20.0f);
    EXPECT_FALSE(rig.fc->afterburner_Active);
}
