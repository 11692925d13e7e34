#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace {
struct CameraFixture : ::testing::Test {
    Engine engine;
    Camera* cam = nullptr;
    void SetUp() override {
        engine.input->SetScreenSize({1280, 720});
        GameObject* go = engine.CreateObject("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
    }
};
}  // namespace

TEST_F(CameraFixture, ViewportAndScreenPoints) {
    struct Case {
        glm::vec3 world, viewport;
    };
    const float t = std::tan(glm::radians(30.0f));  // half of the 60 degree vertical view
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},                       // straight ahead: centre
        {{0, 10 * t, 10}, {0.5f, 1.0f, 10}},                  // top edge
        {{10 * t * 1280.0f / 720.0f, 0, 10}, {1, 0.5f, 10}},  // right edge
        {{0, 0, -5}, {0.5f, 0.5f, -5}},                       // behind: negative depth
    };
    for (const Case& c : cases) {
        glm::vec3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
        glm::vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.viewport.x * 1280.0f, 0.05f);
        EXPECT_NEAR(s.y, c.viewport.y * 720.0f, 0.05f);
    }
    // A point to the left and behind comes out mirrored to the right.
    EXPECT_GT(cam->WorldToViewportPoint({-3, 0, -10}).x, 0.5f);
}

TEST_F(CameraFixture, FollowsItsTransformAndRaysRoundTrip) {
    cam->transform()->SetPosition({5, 2, -3});
    cam->transform()->SetEulerAngles({0, 90, 0});  // now looks along +X
    glm::vec3 v = cam->WorldToViewportPoint({15, 2, -3});
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);

    for (glm::vec3 screen : {glm::vec3(640, 360, 0), glm::vec3(10, 700, 0), glm::vec3(1200, 40, 0)}) {
        Ray r = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
        glm::vec3 back = cam->WorldToScreenPoint(r.GetPoint(25.0f));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
        glm::vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 7});
        EXPECT_NEAR(cam->WorldToScreenPoint(w).z, 7.0f, 1e-3f);
    }
}

TEST_F(CameraFixture, MainCameraPrefersTagThenFirstEnabled) {
    GameObject* other = engine.CreateObject("Other");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), cam);
    cam->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::Main(engine), cam);  // first enabled
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}
