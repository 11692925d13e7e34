#include <cmath>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Bounds.h"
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

// A subject framed for the design shape (off centre and tall, as the home frames its ship) stays
// whole on every phone shape: upright screens keep the design's horizontal view, wide screens its
// vertical one. Keeping the vertical view on an upright screen cuts the subject off.
TEST_F(CameraFixture, ASubjectFramedAtTheDesignShapeStaysInViewAtEveryShape) {
    // The subject spans viewport x 0.55..0.85 and y 0.15..0.85 at 16:9, 10 units ahead.
    const float depth = 10.0f;
    const float halfH = depth * std::tan(glm::radians(30.0f));
    const float halfW = halfH * Camera::kDesignAspect;
    const Bounds subject{{(0.55f * 2 - 1) * halfW, (0.15f * 2 - 1) * halfH, depth - 0.2f},
                         {(0.85f * 2 - 1) * halfW, (0.85f * 2 - 1) * halfH, depth + 0.2f}};
    struct Span {
        glm::vec2 min{1e9f}, max{-1e9f};
        bool inside = true;
    };
    auto project = [&](const Camera& c) {
        Span s;
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 corner{(k & 1) ? subject.max.x : subject.min.x, (k & 2) ? subject.max.y : subject.min.y,
                                   (k & 4) ? subject.max.z : subject.min.z};
            const glm::vec3 v = c.WorldToViewportPoint(corner);
            s.inside = s.inside && v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
            s.min = glm::min(s.min, glm::vec2(v));
            s.max = glm::max(s.max, glm::vec2(v));
        }
        return s;
    };
    engine.input->SetScreenSize({1280, 720});
    const Span design = project(*cam);
    ASSERT_TRUE(design.inside);

    struct Case {
        const char* shape;
        float width, height;
    };
    const Case cases[] = {
        {"9:20", 1080, 2400}, {"9:16", 720, 1280}, {"3:4", 768, 1024}, {"16:9", 1280, 720}, {"20:9", 2400, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        engine.input->SetScreenSize({c.width, c.height});
        const Span got = project(*cam);
        EXPECT_TRUE(got.inside) << "subject spans x " << got.min.x << ".." << got.max.x << ", y " << got.min.y << ".."
                                << got.max.y;
        if (c.width / c.height < Camera::kDesignAspect) {
            // As wide a share of the screen as at the design shape: smaller, never cut.
            EXPECT_NEAR(got.min.x, design.min.x, 1e-3f);
            EXPECT_NEAR(got.max.x, design.max.x, 1e-3f);
            EXPECT_LT(got.max.y - got.min.y, design.max.y - design.min.y);
        } else {
            EXPECT_NEAR(got.min.y, design.min.y, 1e-3f);
            EXPECT_NEAR(got.max.y, design.max.y, 1e-3f);
        }
        // Rays and points agree with what is drawn at this shape too.
        const glm::vec3 corner = subject.max;
        const glm::vec3 screen = cam->WorldToScreenPoint(corner);
        const glm::vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - corner), 0.0f, 1e-3f);
    }

    // The old rule (the vertical view kept at every shape) loses the subject on an upright phone.
    cam->designAspect = 0;
    engine.input->SetScreenSize({720, 1280});
    EXPECT_FALSE(project(*cam).inside);
}

TEST(CameraViewAngle, NarrowScreensWidenTheVerticalViewToKeepTheHorizontalOne) {
    struct Case {
        float aspect, want;
    };
    const float w = Camera::kDesignAspect;
    const Case cases[] = {
        {w, 60.0f},
        {20.0f / 9.0f, 60.0f},  // wider: the same vertical view, more to the sides
        {w / 2, 2 * glm::degrees(std::atan(2 * std::tan(glm::radians(30.0f))))},
        {9.0f / 16.0f, 2 * glm::degrees(std::atan(w * w * std::tan(glm::radians(30.0f))))},
    };
    for (const Case& c : cases) EXPECT_NEAR(Camera::VerticalFieldOfView(60.0f, w, c.aspect), c.want, 1e-3f) << c.aspect;
    EXPECT_FLOAT_EQ(Camera::VerticalFieldOfView(60.0f, 0.0f, 0.5f), 60.0f);  // the rule turned off
}
