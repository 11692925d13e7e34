#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Writes every physics callback it receives as "<own name>.<hook>:<other name>".
class ContactLog : public Component {
    NW_COMPONENT(ContactLog)
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Add("trigger", other.gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override { Add("enter", c.gameObject->name); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c.gameObject->name); }

private:
    void Add(const char* what, const std::string& other) {
        if (log) log->push_back(gameObject()->name + "." + what + ":" + other);
    }
};

struct PhysicsWorld : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;

    GameObject* Make(const std::string& name, glm::vec3 pos) {
        GameObject* go = engine.CreateObject(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<ContactLog>()->log = &log;
        return go;
    }
    GameObject* Sphere(const std::string& name, glm::vec3 pos, float radius, bool body, bool trigger = false) {
        GameObject* go = Make(name, pos);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        if (body) go->AddComponent<Rigidbody>();
        return go;
    }
    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size) {
        GameObject* go = Make(name, pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    // Physics steps run at 0.02 s; a frame of exactly that runs one.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

TEST_F(PhysicsWorld, VelocityMovesTheTransformAtTheFixedStep) {
    GameObject* go = Make("ship", {0, 0, 0});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetVelocity({10, 0, 0});
    engine.Step(0.1f);  // five physics steps
    EXPECT_NEAR(go->transform()->GetPosition().x, 1.0f, 1e-4f);
    EXPECT_EQ(engine.time.fixedStepCount, 5u);
}

TEST_F(PhysicsWorld, ForceModesScaleByMassAndStep) {
    struct Case {
        Rigidbody::ForceMode mode;
        float expected;  // speed after one step of a push of 10 on a body of mass 4
    } cases[] = {
        {Rigidbody::ForceMode::Force, 10.0f / 4 * 0.02f},
        {Rigidbody::ForceMode::Acceleration, 10.0f * 0.02f},
        {Rigidbody::ForceMode::Impulse, 10.0f / 4},
        {Rigidbody::ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        GameObject* go = Make("b", {0, 0, 0});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 4;
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->GetVelocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);  // pushes act once
        EXPECT_NEAR(rb->GetVelocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        engine.DestroyImmediate(go);
    }
}

TEST_F(PhysicsWorld, TorqueIsAngularAccelerationWhateverTheMassAndShape) {
    for (float mass : {1.0f, 50.0f}) {
        GameObject* go = Box("b", {0, 0, 0}, {1, 2, 8});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->angularDrag = 0;
        rb->AddTorque({0, 3, 0});
        Steps(1);
        EXPECT_NEAR(rb->GetAngularVelocity().y, 3 * 0.02f, 1e-5f) << mass;
        Steps(9);  // turning on at 0.06 rad/s for 10 steps
        const float yaw = glm::degrees(2 * std::asin(go->transform()->GetRotation().y));
        EXPECT_NEAR(yaw, glm::degrees(0.06f * 0.2f), 0.01f) << mass;
        engine.DestroyImmediate(go);
    }
}

TEST_F(PhysicsWorld, DragSlowsByItsFractionPerStep) {
    GameObject* go = Make("b", {0, 0, 0});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->drag = 5;
    rb->angularDrag = 10;
    rb->SetVelocity({0, 0, 10});
    rb->SetAngularVelocity({0, 1, 0});
    Steps(1);
    EXPECT_NEAR(rb->GetVelocity().z, 10 * (1 - 5 * 0.02f), 1e-4f);
    EXPECT_NEAR(rb->GetAngularVelocity().y, 1 * (1 - 10 * 0.02f), 1e-4f);
    rb->drag = 100;  // more than a step's worth stops the body, never reverses it
    Steps(1);
    EXPECT_EQ(rb->GetVelocity().z, 0.0f);
}

TEST_F(PhysicsWorld, KinematicBodiesFollowTheirTransformAndIgnoreVelocity) {
    GameObject* go = Sphere("k", {0, 0, 0}, 0.5f, true);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->SetVelocity({100, 0, 0});
    Steps(2);
    EXPECT_EQ(go->transform()->GetPosition(), glm::vec3(0, 0, 0));
    go->transform()->SetPosition({0, 0, 20});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsWorld, ATriggerReportsEachEntryOnceToBothObjects) {
    GameObject* shot = Sphere("shot", {-3, 0, 0}, 0.25f, true, true);
    Box("wall", {0, 0, 0}, {1, 4, 4});
    auto* rb = shot->GetComponent<Rigidbody>();
    rb->SetVelocity({10, 0, 0});  // 0.2 per step: inside the wall for several steps
    Steps(30);
    EXPECT_EQ(Count("shot.trigger:wall"), 1);
    EXPECT_EQ(Count("wall.trigger:shot"), 1);
    EXPECT_EQ(Count("shot.enter:wall"), 0);  // triggers never report as solid contacts
    rb->SetVelocity({-10, 0, 0});            // back through the wall: a second entry
    Steps(60);
    EXPECT_EQ(Count("shot.trigger:wall"), 2);
    EXPECT_NEAR(shot->transform()->GetPosition().x, -3.0f + 6.0f - 12.0f, 1e-3f);  // passed unhindered
}

TEST_F(PhysicsWorld, AFastShotCannotStepOverAThinHull) {
    GameObject* shot = Sphere("shot", {0, 0, -5}, 0.1f, true, true);
    Box("plate", {0, 0, 0}, {4, 4, 0.2f});
    Box("beside", {10, 0, 0}, {4, 4, 0.2f});                    // off the path: never reported
    shot->GetComponent<Rigidbody>()->SetVelocity({0, 0, 500});  // 10 units per step
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"shot.trigger:plate", "plate.trigger:shot"}));
}

TEST_F(PhysicsWorld, SolidContactsReportEnterThenStayEveryStep) {
    GameObject* ball = Sphere("ball", {0, 0, -0.4f}, 0.5f, true);  // overlaps the slab already
    Box("slab", {0, 0, 0.5f}, {4, 4, 1});
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});  // keeps pressing on it
    Steps(1);
    EXPECT_EQ(Count("ball.enter:slab"), 1);
    EXPECT_EQ(Count("slab.enter:ball"), 1);
    for (int i = 0; i < 4; ++i) {
        ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
        Steps(1);
    }
    EXPECT_EQ(Count("ball.enter:slab"), 1);
    EXPECT_EQ(Count("ball.stay:slab"), 4);
    EXPECT_EQ(Count("slab.stay:ball"), 4);
    EXPECT_LT(ball->transform()->GetPosition().z, 0.0f);  // held back by the slab
}

TEST_F(PhysicsWorld, CallbacksNeedARigidBodyOnOneSide) {
    Sphere("a", {0, 0, 0}, 1, false, true);
    Sphere("b", {0.5f, 0, 0}, 1, false);
    Steps(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorld, CallbacksComeInJoiningOrder) {
    // Three shots enter one volume in the same step; the volume hears them as they joined.
    for (const char* name : {"s2", "s0", "s1"}) {
        GameObject* s = Sphere(name, {-2, 0, 0}, 0.2f, true, true);
        s->GetComponent<Rigidbody>()->SetVelocity({50, 0, 0});
    }
    Box("zone", {0, 0, 0}, {1, 1, 1});
    Steps(3);
    std::vector<std::string> heard;
    for (auto& e : log)
        if (e.rfind("zone.", 0) == 0) heard.push_back(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"zone.trigger:s2", "zone.trigger:s0", "zone.trigger:s1"}));
}

TEST_F(PhysicsWorld, ChildCollidersMoveWithTheirBodyAndReportToIt) {
    GameObject* ship = Make("ship", {0, 0, 0});
    auto* rb = ship->AddComponent<Rigidbody>();
    GameObject* hullObj = engine.CreateObject("hull", ship->transform());
    hullObj->AddComponent<ContactLog>()->log = &log;
    hullObj->AddComponent<SphereCollider>()->SetRadius(1);
    hullObj->transform()->SetLocalPosition({0, 0, 2});
    Box("rock", {0, 0, 6}, {2, 2, 2});
    rb->SetVelocity({0, 0, 10});
    Steps(20);  // the hull's front reaches the rock's face (z = 5) after 0.2 s
    EXPECT_NEAR(hullObj->transform()->GetPosition().z, 6.0f, 1e-3f);
    EXPECT_EQ(Count("hull.enter:rock"), 1);
    EXPECT_EQ(Count("ship.enter:rock"), 1);
    EXPECT_EQ(Count("rock.enter:hull"), 1);
}

TEST_F(PhysicsWorld, RaycastSelectsLayersByMask) {
    GameObject* near = Box("near", {0, 0, 5}, {1, 1, 1});
    near->SetLayer(9);
    GameObject* far = Box("far", {0, 0, 10}, {1, 1, 1});
    far->SetLayer(10);
    far->tag = "Player";
    struct Case {
        int32_t mask;
        const char* hit;  // nullptr: nothing
    } cases[] = {
        {-1, "near"},
        {-1024, "far"},
        {1 << 9, "near"},
        {1 << 10, "far"},
        {1 << 11, nullptr},
        {0, nullptr},
        {static_cast<int32_t>(0x80000000u), nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = engine.physics().Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, c.mask);
        ASSERT_EQ(found, c.hit != nullptr) << c.mask;
        if (found) {
            EXPECT_EQ(hit.transform->gameObject()->name, c.hit) << c.mask;
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1024));
    EXPECT_TRUE(hit.transform->gameObject()->CompareTag("Player"));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));  // too short
}

// Rays pick bodies by the layer the back end holds for them; it must follow a layer changed after
// the body was built, and a layer no mask can name must leave the object out of rays but not out
// of contacts.
TEST_F(PhysicsWorld, RaycastFollowsLayerChangesAndUnnamedLayersStillTouch) {
    GameObject* box = Box("box", {0, 0, 5}, {1, 1, 1});
    box->SetLayer(3);
    Steps(1);
    const auto hits = [&](int32_t mask) { return engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, mask); };
    EXPECT_TRUE(hits(1 << 3));
    box->SetLayer(4);
    Steps(1);
    EXPECT_FALSE(hits(1 << 3));
    EXPECT_TRUE(hits(1 << 4));
    box->SetLayer(40);
    Steps(1);
    EXPECT_FALSE(hits(-1));

    GameObject* shot = Sphere("shot", {0, 0, 3}, 0.5f, true, true);
    shot->SetLayer(40);
    shot->GetComponent<Rigidbody>()->SetVelocity({0, 0, 25});
    Steps(10);
    EXPECT_EQ(Count("shot.trigger:box"), 1);
    EXPECT_EQ(Count("box.trigger:shot"), 1);
}

TEST_F(PhysicsWorld, RaycastSkipsTriggersOnRequestAndItsOwnStartingCollider) {
    // A ship casting from its own centre must not see itself, whatever its collider.
    Sphere("inside", {0, 0, 0}, 2, false);
    Box("inside", {0, 0, 0}, {3, 3, 3});
    auto* hullInside = Make("inside", {0, 0, 0})->AddComponent<MeshCollider>();
    hullInside->SetPoints({{-2, -2, -2}, {2, -2, -2}, {-2, 2, -2}, {2, 2, -2}, {0, 0, 3}});
    Sphere("sensor", {0, 0, 5}, 1, false, true);
    Sphere("target", {0, 0, 10}, 1, false);
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "sensor");
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, false));
    EXPECT_EQ(hit.collider->gameObject()->name, "target");
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

TEST_F(PhysicsWorld, ShapesFollowSizeCenterAndScale) {
    struct Case {
        const char* what;
        float expected;  // distance from the origin to the shape's near face along +Z
    };
    std::vector<Case> cases;
    GameObject* s = Sphere("sphere", {0, 0, 10}, 1, false);
    s->transform()->SetLocalScale({1, 3, 2});  // radius follows the largest axis
    cases.push_back({"sphere", 7});
    GameObject* b = Box("box", {3, 0, 10}, {2, 2, 4});
    b->GetComponent<BoxCollider>()->SetCenter({0, 0, 1});
    b->transform()->SetLocalScale({1, 1, 0.5f});
    cases.push_back({"box", 9.5f});
    GameObject* m = Make("hull", {6, 0, 10});
    auto* mc = m->AddComponent<MeshCollider>();
    mc->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {0, 0, 3}});  // a pyramid
    m->transform()->SetLocalScale({2, 2, 2});
    cases.push_back({"hull", 8});
    const float xs[] = {0, 3, 6};
    for (size_t i = 0; i < cases.size(); ++i) {
        RaycastHit hit;
        ASSERT_TRUE(engine.physics().Raycast({xs[i], 0, 0}, {0, 0, 1}, hit)) << cases[i].what;
        EXPECT_EQ(hit.collider->gameObject()->name, cases[i].what);
        EXPECT_NEAR(hit.distance, cases[i].expected, 0.05f) << cases[i].what;
    }
}

TEST_F(PhysicsWorld, EditsAfterJoiningRebuildTheShapeAtTheNextStep) {
    auto distance = [&] {
        RaycastHit hit;
        return engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.distance : -1.0f;
    };
    GameObject* rock = Sphere("rock", {0, 0, 10}, 1, false);
    EXPECT_NEAR(distance(), 9, 1e-3f);
    rock->GetComponent<SphereCollider>()->SetRadius(3);
    Steps(1);
    EXPECT_NEAR(distance(), 7, 1e-3f);
    rock->transform()->SetLocalScale(glm::vec3(2));
    Steps(1);
    EXPECT_NEAR(distance(), 4, 1e-3f);
    rock->GetComponent<SphereCollider>()->SetTrigger(true);
    Steps(1);
    RaycastHit hit;
    EXPECT_FALSE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, false));

    auto* hull = Make("hull", {0, 0, 20})->AddComponent<MeshCollider>();
    hull->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {0, 0, 1}});
    rock->SetActive(false);
    Steps(1);
    EXPECT_NEAR(distance(), 19, 0.05f);
    std::vector<glm::vec3> moved = hull->GetPoints();
    for (auto& p : moved) p.z -= 2;  // the same count of points: only the points differ
    hull->SetPoints(moved);
    Steps(1);
    EXPECT_NEAR(distance(), 17, 0.05f);
}

// A static collider is looked at only after it may have changed, so every way its world pose can
// change must reach the physics world, while bodies move around it each step: the ray from the
// origin along +z must meet the 2-unit box where its Transform now puts it.
TEST_F(PhysicsWorld, StaticCollidersFollowEveryMoveOfThemselvesOrAbove) {
    GameObject* ship = Sphere("ship", {50, 0, 0}, 1, true);
    ship->GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    GameObject* root = engine.CreateObject("root");
    GameObject* anchor = engine.CreateObject("anchor", root->transform());
    GameObject* box = Box("box", {0, 0, 0}, {2, 2, 2});
    box->transform()->SetParent(anchor->transform(), false);
    GameObject* other = engine.CreateObject("other");
    struct Case {
        const char* what;
        std::function<void()> move;
        float nearFace;  // z of the box's face toward the origin; 0: off the ray
    };
    const Case cases[] = {
        {"its own position",
         [&] {
             box->transform()->SetLocalPosition({0, 0, 10});
         },
         9},
        {"its parent",
         [&] {
             anchor->transform()->SetLocalPosition({0, 0, 10});
         },
         19},
        {"its grandparent, read back at once",
         [&] {
             root->transform()->SetLocalPosition({0, 0, 5});
             (void)box->transform()->GetPosition();
         },
         24},
        {"twice, read between",
         [&] {
             anchor->transform()->SetLocalPosition({0, 0, 0});
             (void)box->transform()->GetPosition();
             anchor->transform()->SetLocalPosition({0, 0, 30});
         },
         44},
        {"turned off the ray by its parent",
         [&] {
             anchor->transform()->SetLocalRotation(EulerToQuat({0, 90, 0}));
         },
         0},
        {"under another parent", [&] { box->transform()->SetParent(other->transform(), false); }, 9},
        {"scaled",
         [&] {
             box->transform()->SetLocalScale({1, 1, 3});
         },
         7},
    };
    for (const Case& c : cases) {
        Steps(3);  // the world has looked at everything since the last move
        c.move();
        Steps(1);
        RaycastHit hit;
        const bool found = engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100);
        ASSERT_EQ(found, c.nearFace > 0) << c.what;
        if (found) {
            EXPECT_EQ(hit.collider->gameObject(), box) << c.what;
            EXPECT_NEAR(hit.distance, c.nearFace, 1e-3f) << c.what;
        }
    }
    // A collider that lost its body rests from then on, and is still followed.
    GameObject* crate = Box("crate", {0, 0, 60}, {2, 2, 2});
    auto* body = crate->AddComponent<Rigidbody>();
    body->isKinematic = true;
    box->SetActive(false);
    Steps(2);
    engine.Destroy(body);
    Steps(2);
    crate->transform()->SetPosition({0, 0, 70});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 69, 1e-3f);
}

// Shots of one burst fly together and effect zones are triggers too: two triggers never meet,
// whether they overlap at rest or one sweeps fast through the other, while each still senses
// the solid colliders it enters.
TEST_F(PhysicsWorld, TwoTriggersNeverMeetButEachSensesSolids) {
    Sphere("a", {0, 0, 0}, 0.5f, true, true)->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Sphere("b", {0, 0, 0.3f}, 0.5f, true, true)->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Sphere("zone", {0, 0, 2}, 1, false, true);
    Sphere("fast", {0, 5, -30}, 0.2f, true, true)->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1500});
    Sphere("field", {0, 5, 0}, 1, false, true);
    Box("rock", {0, 0, 6}, {2, 2, 2});
    Box("wall", {0, 5, 20}, {4, 4, 1});
    Steps(30);
    for (const char* pair : {"a.trigger:b", "b.trigger:a", "a.trigger:zone", "zone.trigger:a", "b.trigger:zone",
                             "fast.trigger:field", "field.trigger:fast"})
        EXPECT_EQ(Count(pair), 0) << pair;
    for (const char* pair : {"a.trigger:rock", "rock.trigger:a", "b.trigger:rock", "fast.trigger:wall"})
        EXPECT_EQ(Count(pair), 1) << pair;
}

TEST_F(PhysicsWorld, UnboundedRaysFindTheNearestColliderAtAnyDistance) {
    struct Case {
        const char* what;
        float nearZ, farZ;  // the box spans these along the ray
        float expected;     // distance of the hit; -1: none
    };
    // Boxes on the +z axis, each alone in the world, met by an unbounded ray from the origin.
    const Case cases[] = {
        {"close", 10, 12, 10},
        {"across a piece end", 60, 70, 60},
        {"just before a piece end", 62, 63.9f, 62},
        {"far", 5000, 5010, 5000},
        {"beyond the far end", 2.0e5f, 2.1e5f, -1},
        {"around the origin", -5, 500, -1},
    };
    for (const Case& c : cases) {
        GameObject* box = Box(c.what, {0, 0, (c.nearZ + c.farZ) / 2}, {4, 4, c.farZ - c.nearZ});
        RaycastHit hit;
        const bool found = engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit);
        EXPECT_EQ(found, c.expected >= 0) << c.what;
        if (found && c.expected >= 0) {
            EXPECT_NEAR(hit.distance, c.expected, 0.05f + c.expected * 1e-5f) << c.what;
        }
        engine.DestroyImmediate(box);
    }
    // The nearest of several, whichever piece of the ray each lies in.
    Box("far", {0, 0, 300}, {4, 4, 2});
    Box("near", {0, 0, 100}, {4, 4, 2});
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "near");
    EXPECT_NEAR(hit.distance, 99, 0.05f);
}

TEST_F(PhysicsWorld, UneditedCollidersAreBuiltOnceWhateverTheirShape) {
    Sphere("ball", {0, 0, 0}, 1, true)->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
    Box("crate", {5, 0, 0}, {1, 2, 3});
    GameObject* rock = Make("rock", {0, 0, 30});
    rock->transform()->SetEulerAngles({30, 40, 50});
    auto* hull = rock->AddComponent<MeshCollider>();
    hull->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {0, 0, 1}});
    GameObject* moon = Make("moon", {0, 0, 0});
    moon->transform()->SetParent(rock->transform(), false);
    moon->AddComponent<MeshCollider>()->SetPoints(hull->GetPoints());
    Steps(1);
    const long long built = engine.physics().BuildCount();
    EXPECT_EQ(built, 4);
    Steps(20);
    EXPECT_EQ(engine.physics().BuildCount(), built);
    hull->SetPoints(hull->GetPoints());  // new points, whatever they are
    Steps(2);
    EXPECT_EQ(engine.physics().BuildCount(), built + 1);
}

TEST_F(PhysicsWorld, ADestroyedObjectLeavesTheWorldAtTheEndOfTheFrame) {
    GameObject* rock = Box("rock", {0, 0, 5}, {1, 1, 1});
    Steps(1);
    const int before = engine.physics().BodyCount();
    engine.Destroy(rock);
    EXPECT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}));  // still there this frame
    Steps(1);
    EXPECT_FALSE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(engine.physics().BodyCount(), before - 1);
}

TEST_F(PhysicsWorld, DisablingAColliderTakesItOutAndEnablingBringsItBack) {
    GameObject* rock = Box("rock", {0, 0, 5}, {1, 1, 1});
    rock->SetActive(false);
    EXPECT_FALSE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}));
    rock->SetActive(true);
    EXPECT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}));
    rock->transform()->SetPosition({0, 0, -5});  // static colliders follow their Transforms
    Steps(1);
    EXPECT_FALSE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsWorld, CopiesOfATemplateJoinTheWorldAtTheirOwnPose) {
    GameObject* tpl = engine.CreateTemplate("shot");
    tpl->AddComponent<SphereCollider>()->SetRadius(0.5f);
    tpl->AddComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    GameObject* copy = engine.Instantiate(*tpl, glm::vec3(0, 0, 5), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy->GetComponent<Rigidbody>()->GetVelocity(), glm::vec3(0.0f));  // copies start at rest
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody.Get(), copy->GetComponent<Rigidbody>());
}

}  // namespace
