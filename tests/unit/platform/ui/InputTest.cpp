/*
 * Feeds raw touch, key, mouse and axis changes into an Input and checks what a frame would read
 * from it. No engine runs here: EndFrame marks the frame boundary, where one-frame states such as
 * Began or a key press expire and ended touches are dropped. A touch that lands and lifts within a
 * frame is spread over two, so that readers see both its start and its end.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

namespace {
// Lists the phases in touch order, so one comparison covers both the number of touches and their
// states.
std::vector<Touch::Phase> Phases(const Input& in) {
    std::vector<Touch::Phase> out;
    for (const Touch& t : in.Touches()) out.push_back(t.phase);
    return out;
}
using P = Touch::Phase;
}  // namespace

TEST(Input, TouchPhasesAndMovementPerFrame) {
    Input in;
    in.BeginTouch(7, {10, 10});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, P::Began);
    in.EndFrame();
    EXPECT_EQ(in.GetTouch(0).phase, P::Stationary);
    in.MoveTouch(7, {20, 15});
    in.MoveTouch(7, {30, 40});  // two moves in one frame add up
    EXPECT_EQ(in.GetTouch(0).phase, P::Moved);
    // From (10, 10) through (20, 15) to (30, 40) the total is (20, 30), not just the last step.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(20, 30));
    in.EndFrame();
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(0));
    in.EndTouch(7, {30, 40});
    EXPECT_EQ(in.GetTouch(0).phase, P::Ended);
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);

    // Down and up before any frame: seen as began, then ended.
    in.BeginTouch(1, {0, 0});
    in.EndTouch(1, {5, 0});
    // The lift is held back until EndFrame; reporting it now would hide the start of the touch.
    EXPECT_EQ(Phases(in), std::vector<P>{P::Began});
    in.EndFrame();
    EXPECT_EQ(Phases(in), std::vector<P>{P::Ended});
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);

    in.BeginTouch(2, {0, 0});
    in.EndFrame();
    in.CancelTouch(2);
    EXPECT_EQ(Phases(in), std::vector<P>{P::Cancelled});
}

TEST(Input, MultiTouchOffIgnoresASecondFinger) {
    for (bool multi : {true, false}) {
        Input in;
        in.SetMultiTouchEnabled(multi);
        in.BeginTouch(0, {10, 10});
        in.BeginTouch(1, {500, 10});
        in.EndFrame();
        // With multi-touch off, finger 1 was never taken in, so its moves must not create a touch
        // either.
        in.MoveTouch(1, {600, 10});
        EXPECT_EQ(in.touchCount(), multi ? 2 : 1);
        // Lifting the first finger does not promote the second one.
        in.EndTouch(0, {10, 10});
        in.EndFrame();
        // The first EndFrame drops the lifted finger; the second would reveal a promotion that
        // came a frame late.
        in.EndFrame();
        EXPECT_EQ(in.touchCount(), multi ? 1 : 0);
        in.EndTouch(1, {600, 10});
        in.EndFrame();
        in.EndFrame();
        EXPECT_EQ(in.touchCount(), 0);
    }
}

TEST(Input, CancellingAllTouchesLetsTheNextFingerCountWithMultiTouchOff) {
    // A finger resting since before, one that landed this very frame, and one already lifted.
    Input in;
    in.BeginTouch(3, {900, 360});
    in.BeginTouch(4, {100, 100});
    in.EndFrame();
    in.EndTouch(4, {100, 100});
    in.BeginTouch(5, {200, 100});
    in.CancelAllTouches();
    in.SetMultiTouchEnabled(false);
    // Finger 3 is cancelled at once and finger 4 keeps the Ended it already had. Finger 5 landed
    // in this frame, so it still shows Began and its cancelling waits for the next one.
    EXPECT_EQ(Phases(in), (std::vector<P>{P::Cancelled, P::Ended, P::Began}));
    in.EndFrame();
    EXPECT_EQ(Phases(in), std::vector<P>{P::Cancelled}) << "the one that landed is seen once before it ends";
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);

    // The resting finger still lies on the glass: its moves and its lift go nowhere, and a new
    // finger is the one that counts.
    in.MoveTouch(3, {950, 360});
    in.BeginTouch(0, {640, 200});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    in.EndTouch(3, {950, 360});
    in.EndTouch(0, {640, 200});
    in.EndFrame();
    // Finger 0 landed and lifted within one frame, so its end shows only after EndFrame. Finger 3
    // adds no entry.
    EXPECT_EQ(Phases(in), std::vector<P>{P::Ended});
    in.EndFrame();

    // Once lifted it is an ordinary finger again.
    in.BeginTouch(3, {10, 10});
    EXPECT_EQ(in.touchCount(), 1);
}

TEST(Input, KeysAreHeldPressedAndReleasedPerFrame) {
    Input in;
    in.PressKey("W");
    EXPECT_TRUE(in.GetKey("W"));
    EXPECT_TRUE(in.GetKeyDown("W"));
    // The second press comes while W is held, so it must not carry GetKeyDown into the next frame.
    in.PressKey("W");  // a repeat is no new press
    in.EndFrame();
    EXPECT_TRUE(in.GetKey("W"));
    EXPECT_FALSE(in.GetKeyDown("W"));
    in.ReleaseKey("W");
    EXPECT_TRUE(in.GetKeyUp("W"));
    EXPECT_FALSE(in.GetKey("W"));
    in.EndFrame();
    EXPECT_FALSE(in.GetKeyUp("W"));
    in.ReleaseKey("A");  // never held: no release
    EXPECT_FALSE(in.GetKeyUp("A"));
}

TEST(Input, NamedAxes) {
    Input in;
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) EXPECT_TRUE(in.AxisExists(name)) << name;
    EXPECT_FALSE(in.AxisExists("Thrust"));
    EXPECT_FALSE(in.TryGetAxis("Thrust").has_value());
    // Setting an unknown axis reports failure and does not create it.
    EXPECT_FALSE(in.SetAxis("Thrust", 1));
    EXPECT_FALSE(in.TryGetAxis("Roll").has_value());

    in.PressKey("D");
    EXPECT_EQ(in.GetAxis("Horizontal"), 1);
    in.PressKey("Left");
    // D counts +1 and Left counts -1, so together they cancel; releasing D leaves -1.
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);
    in.ReleaseKey("D");
    EXPECT_EQ(in.GetAxis("Horizontal"), -1);

    in.ConfigureAxis("Thrust", {AxisConfig::Source::Keys, "Space", "LeftShift", "", "", 1});
    EXPECT_TRUE(in.AxisExists("Thrust"));
    EXPECT_EQ(in.TryGetAxis("Thrust"), 0.0f);
    // A value set by hand stands in for the keys until ClearAxis. The axis itself stays, so Space
    // then gives 1.
    EXPECT_TRUE(in.SetAxis("Thrust", -0.5f));
    EXPECT_EQ(in.GetAxis("Thrust"), -0.5f);
    in.ClearAxis("Thrust");
    in.PressKey("Space");
    EXPECT_EQ(in.GetAxis("Thrust"), 1);

    in.MouseMove({100, 100});
    in.EndFrame();
    in.MouseMove({110, 95});
    // Mouse axes are a tenth of the frame's movement in pixels: 110 - 100 gives 1.0 and 95 - 100
    // gives -0.5.
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -0.5f);
    in.EndFrame();
    // No move arrived in the new frame, so the axis falls back to zero.
    EXPECT_EQ(in.GetAxis("Mouse X"), 0);
}

TEST(Input, MouseAsTouchAndAcceleration) {
    Input in;
    in.MouseDown(0, {5, 5});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, Input::kMouseFingerId);
    in.EndFrame();
    in.MouseMove({25, 5});
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(20, 0));
    in.MouseUp(0, {25, 5});
    // The press was seen in an earlier frame, so the lift shows at once.
    EXPECT_EQ(in.GetTouch(0).phase, P::Ended);
    EXPECT_TRUE(in.GetMouseButtonUp(0));

    in.mouseActsAsTouch = false;
    // Clears the touch that just ended, so the count below reflects the new press alone.
    in.EndFrame();
    in.MouseDown(0, {5, 5});
    EXPECT_EQ(in.touchCount(), 0);
    // The button state is still tracked when the mouse no longer makes touches.
    EXPECT_TRUE(in.GetMouseButtonDown(0));

    EXPECT_EQ(in.acceleration(), glm::vec3(0));
    in.SetAcceleration({0.1f, -0.2f, -1});
    EXPECT_EQ(in.acceleration(), glm::vec3(0.1f, -0.2f, -1));
}
