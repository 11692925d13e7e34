// ShipFollowing, ObjFollowing and CameraMove: the small components that make one object trail
// another.
#include <gtest/gtest.h>

#include "battle/CameraMove.h"
#include "battle/FlightMath.h"
#include "battle/ObjFollowing.h"
#include "battle/ShipFollowing.h"
#include "platform/Engine.h"

namespace {
// The direction an unrotated +Z nose points after a turn about the vertical axis.
glm::vec3 Yawed(float degrees) {
    return EulerToQuat({0, degrees, 0}) * glm::vec3(0, 0, 1);
}
}  // namespace

TEST(ShipFollowing, SitsOnTheMasterAndTurnsAtFullRateWhileFarApart) {
    Engine e;
    GameObject* master = e.CreateObject("Model");
    master->transform()->SetPosition({10, 2, -3});
    master->transform()->SetEulerAngles({0, 150, 0});
    auto* f = e.CreateObject("Ship")->AddComponent<ShipFollowing>();
    f->masterFollow = master->transform();
    f->rotationSpeed = 160;

    e.RunFrames(1);  // 1/60 s: no physics step yet
    e.RunFrames(1);  // first 0.02 s step
    const Transform* ship = f->transform();
    EXPECT_NEAR(glm::distance(ship->GetPosition(), glm::vec3(10, 2, -3)), 0.0f, 1e-5f);
    // 150 degrees apart: half-angle 75 is above 45, so the full 160 deg/s x 0.02 s = 3.2 degrees.
    EXPECT_NEAR(FlightMath::Angle(ship->Forward(), glm::vec3(0, 0, 1)), 3.2f, 0.05f);
}

TEST(ShipFollowing, TurnSlowsAsHeadingsConvergeAndSettlesWithoutOvershoot) {
    Engine e;
    GameObject* master = e.CreateObject("Model");
    master->transform()->SetEulerAngles({0, 60, 0});
    auto* f = e.CreateObject("Ship")->AddComponent<ShipFollowing>();
    f->masterFollow = master->transform();
    f->rotationSpeed = 160;
    e.RunFrames(2);
    const Transform* ship = f->transform();
    // 60 apart: half-angle 30 < 45 scales the 3.2-degree step by 30/45.
    EXPECT_NEAR(FlightMath::Angle(ship->Forward(), glm::vec3(0, 0, 1)), 3.2f * 30.0f / 45.0f, 0.05f);

    // The gap before any turning, in degrees; the loop then requires that it never widens.
    float last = 60;
    // Each 0.02 s step closes 3.2 x (gap / 2) / 45 degrees, about 3.6% of the gap, so 60 degrees
    // falls below 1 after some 115 steps. Ten seconds give about 500.
    for (int i = 0; i < 600; ++i) {
        e.RunFrames(1);
        const float left = FlightMath::Angle(ship->Forward(), Yawed(60));
        // Some 1/60 s frames hold no 0.02 s physics step and leave the gap unchanged, so equality
        // has to pass too.
        ASSERT_LE(left, last + 0.01f) << "never turns away from the master";
        last = left;
    }
    EXPECT_LT(last, 1.0f);
}

TEST(ShipFollowing, StopsWhenTheMasterIsGone) {
    Engine e;
    GameObject* master = e.CreateObject("Model");
    master->transform()->SetPosition({5, 0, 0});
    auto* f = e.CreateObject("Ship")->AddComponent<ShipFollowing>();
    f->masterFollow = master->transform();
    f->rotationSpeed = 100;
    // Three frames include a physics step, so the ship already sits at x = 5 when the master is
    // destroyed.
    e.RunFrames(3);
    e.Destroy(master);
    e.RunFrames(10);
    // The follower must stay where it last was, neither jumping to the origin nor reading the
    // destroyed transform.
    EXPECT_NEAR(f->transform()->GetPosition().x, 5.0f, 1e-5f);
}

TEST(ObjFollowing, KeepsItsStartingPositionAsAnOffsetFromTheTarget) {
    Engine e;
    GameObject* target = e.CreateObject("Target");
    target->transform()->SetPosition({100, 0, 0});
    GameObject* obj = e.CreateObject("Follower");
    // This has to be set before the first frame, since the starting position is what becomes the
    // offset.
    obj->transform()->SetPosition({0, 5, -2});
    obj->AddComponent<ObjFollowing>()->target = target->transform();
    e.RunFrames(1);
    EXPECT_NEAR(glm::distance(obj->transform()->GetPosition(), glm::vec3(100, 5, -2)), 0.0f, 1e-4f);
    target->transform()->SetPosition({-10, 1, 1});
    e.RunFrames(1);
    // (-10, 1, 1) plus the first offset (0, 5, -2). An offset measured again after the first move
    // would give a different point.
    EXPECT_NEAR(glm::distance(obj->transform()->GetPosition(), glm::vec3(-10, 6, -1)), 0.0f, 1e-4f);
}

TEST(CameraMove, ClosesThePartOfTheGapAlongItsOwnAxesAndTakesTheTargetsOrientation) {
    Engine e;  // 1/60 s frames
    GameObject* target = e.CreateObject("Target");
    target->transform()->SetPosition({0, 0, 60});
    // Camera and target share this yaw from the start, so the camera's axes stay fixed while its
    // step is measured.
    target->transform()->SetEulerAngles({0, 90, 0});
    GameObject* cam = e.CreateObject("Cam");
    cam->transform()->SetEulerAngles({0, 90, 0});  // its own +Z is world +X
    auto* m = cam->AddComponent<CameraMove>();
    m->target = target->transform();
    m->speed = 2;
    e.RunFrames(1);  // the routine's first pass
    // Measured after the first pass, so the expected step is worked out from the gap that is
    // really left, whatever that pass moved.
    const glm::vec3 before = cam->transform()->GetPosition();
    const glm::vec3 gap = glm::vec3(0, 0, 60) - before;
    e.RunFrames(1);
    // The world gap x 2 x 1/60, applied along the camera's own axes: its own Z is world +X.
    const glm::vec3 moved = cam->transform()->GetPosition() - before;
    const glm::vec3 expected = EulerToQuat({0, 90, 0}) * (gap * (2.0f / 60.0f));
    EXPECT_NEAR(glm::distance(moved, expected), 0.0f, 1e-3f);
    // The 60 units along world Z give a step of 60 x 2 / 60 = 2, which the 90-degree yaw turns
    // onto world X. A step straight towards the target would leave x near 0.
    EXPECT_GT(moved.x, 1.9f);
    EXPECT_LT(FlightMath::Angle(cam->transform()->GetRotation(), target->transform()->GetRotation()), 0.05f);
}
