/*
 * Moves a cube in and out of a camera's view and checks which visibility callbacks reach its
 * object. Each Step runs a visibility pass, and the callbacks append to a Trace that the tests
 * compare as an ordered list. Callbacks mark changes of state, so a repeated frame adds nothing
 * and the event count matters as much as the last entry. Further cases cover a missing camera,
 * objects destroyed from inside a callback, and renderers with no listener.
 */
#include <gtest/gtest.h>

#include "platform/TestComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {
// Turns visibility callbacks into trace entries. WantsVisibility returns true to ask for them, and
// trace must be set before the first Step because the callbacks use it without a null check.
class SeenRecorder : public Component {
    NW_COMPONENT(SeenRecorder)
public:
    Trace* trace = nullptr;
    void OnBecameVisible() override { trace->Add("visible"); }
    void OnBecameInvisible() override { trace->Add("invisible"); }
    bool WantsVisibility() const override { return true; }
};

struct VisibilityFixture : ::testing::Test {
    // Members are destroyed in reverse order, so declaring it before the engine keeps it alive
    // while components are torn down.
    Trace trace;  // outlives the engine
    Engine engine;
    Camera* cam = nullptr;
    GameObject* ship = nullptr;
    void SetUp() override {
        // The 16:9 shape fixes the horizontal view angle, which the edge positions in the tests
        // depend on.
        engine.input->SetScreenSize({1280, 720});
        GameObject* c = engine.CreateObject("Main Camera");
        c->tag = "MainCamera";
        cam = c->AddComponent<Camera>();
        ship = engine.CreateObject("Ship");
        ship->AddComponent<SeenRecorder>()->trace = &trace;
        ship->AddComponent<MeshRenderer>()->mesh = "Primitives/Cube";
    }
};
}  // namespace

TEST_F(VisibilityFixture, RaisedOnChangesOnlyEachFrame) {
    ship->transform()->SetPosition({0, 0, 20});
    engine.Step();
    engine.Step();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"visible"}));
    EXPECT_TRUE(ship->GetComponent<MeshRenderer>()->isVisible());

    ship->transform()->SetPosition({0, 0, -20});  // behind the camera
    engine.Step();
    EXPECT_EQ(trace.events.back(), "invisible");

    // Off to the side, but its bounds still reach into the view: seen.
    const float edgeX = 20 * std::tan(glm::radians(30.0f)) * (1280.0f / 720.0f);
    // The view's half width at depth 20 is 20 * tan 30 * 16/9, about 20.53. The cube reaches 0.5
    // to each side, so an offset of 0.4 leaves 0.1 in view, while 2.0 puts it wholly outside.
    ship->transform()->SetPosition({edgeX + 0.4f, 0, 20});
    engine.Step();
    EXPECT_EQ(trace.events.back(), "visible");
    ship->transform()->SetPosition({edgeX + 2.0f, 0, 20});
    engine.Step();
    EXPECT_EQ(trace.events.back(), "invisible");
    // Beyond the far plane.
    ship->transform()->SetPosition({0, 0, cam->farClipPlane + 5});
    engine.Step();
    // The ship was already unseen at the side, so moving past the far plane adds no fifth event.
    EXPECT_EQ(trace.events.size(), 4u);
}

TEST_F(VisibilityFixture, CameraTurningAndRendererSwitchedOff) {
    ship->transform()->SetPosition({0, 0, 20});
    engine.Step();
    cam->transform()->SetEulerAngles({0, 180, 0});
    engine.Step();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"visible", "invisible"}));
    cam->transform()->SetEulerAngles({0, 0, 0});
    engine.Step();
    ship->GetComponent<MeshRenderer>()->SetEnabled(false);  // hidden renderers are seen by nobody
    engine.Step();
    EXPECT_EQ(trace.events.back(), "invisible");
    engine.Step();
    EXPECT_EQ(trace.events.size(), 4u);
    // Hidden and destroyed in the same frame: nobody is told.
    ship->GetComponent<MeshRenderer>()->SetEnabled(true);
    engine.Step();
    ship->GetComponent<MeshRenderer>()->SetEnabled(false);
    engine.Destroy(ship);
    engine.Step();
    // The fifth event is the "visible" from switching the renderer back on; the destroyed ship
    // adds no sixth.
    EXPECT_EQ(trace.events.size(), 5u);
}

TEST_F(VisibilityFixture, NoCameraMeansNothingSeen) {
    ship->transform()->SetPosition({0, 0, 20});
    engine.Step();
    cam->gameObject()->SetActive(false);
    engine.Step();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(VisibilityFixture, DestroyedDuringCallbackIsSafe) {
    class Destroyer : public Component {
        NW_COMPONENT(Destroyer)
    public:
        // Destroys the object while the visibility pass is still reporting, with two more rocks in
        // view that do the same.
        void OnBecameVisible() override { engine().Destroy(gameObject()); }
        bool WantsVisibility() const override { return true; }
    };
    for (int i = 0; i < 3; ++i) {
        GameObject* g = engine.CreateObject("Rock");
        g->AddComponent<MeshRenderer>()->mesh = "Asteroids/0";
        g->AddComponent<Destroyer>();
        g->transform()->SetPosition({float(i), 0, 15});
    }
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.Find("Rock"), nullptr);
}

// A renderer whose object does not listen is not tested every frame, yet answers isVisible()
// against the camera of the last pass; an object that starts listening is told its state.
TEST_F(VisibilityFixture, UnheardRendererAnswersWhenAskedAndNewListenerIsTold) {
    GameObject* rock = engine.CreateObject("Rock");
    auto* mesh = rock->AddComponent<MeshRenderer>();
    mesh->mesh = "Primitives/Cube";
    struct Case {
        glm::vec3 pos;
        bool seen;
    };
    // Seen and unseen positions alternate, so an answer left over from the previous case would
    // fail.
    for (const Case& c : {Case{{0, 0, 20}, true}, Case{{0, 0, -20}, false}, Case{{0, 0, 30}, true},
                          Case{{0, 0, cam->farClipPlane + 5}, false}}) {
        rock->transform()->SetPosition(c.pos);
        engine.Step();
        EXPECT_EQ(mesh->isVisible(), c.seen) << c.pos.z;
    }
    rock->transform()->SetPosition({0, 0, 20});
    engine.Step();
    mesh->SetEnabled(false);
    // No Step lies between the switch and the question, so a disabled renderer must answer false
    // at once.
    EXPECT_FALSE(mesh->isVisible());
    mesh->SetEnabled(true);

    Trace heard;
    rock->AddComponent<SeenRecorder>()->trace = &heard;
    engine.Step();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"visible"}));
    EXPECT_TRUE(mesh->isVisible());
    engine.Step();
    // The late listener hears its starting state once, not again on the next frame.
    EXPECT_EQ(heard.events.size(), 1u);
}
