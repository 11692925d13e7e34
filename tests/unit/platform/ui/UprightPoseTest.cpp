// A widget takes its upright pose on screens held upright and its built one on every other shape,
// following the screen as it turns.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UprightPose.h"

namespace {
class UprightPoseTest : public UiFixture {};
}  // namespace

TEST_F(UprightPoseTest, AWidgetTakesThePoseThatFitsTheScreenAsItTurns) {
    RectTransform* r = Widget("Panel", 100, 50, 200, 100);
    const UprightPose::Pose built{r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta, 1.0f};
    UprightPose::Set(*r, UprightPose::At({0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 150}, 1.5f));

    const struct {
        const char* name;
        glm::vec2 screen;
        bool upright;
    } cases[] = {
        {"16:9 sideways", {1280, 720}, false}, {"9:16 upright", {720, 1280}, true},
        {"square", {800, 800}, false},         {"3:4 upright tablet", {768, 1024}, false},
        {"2:3 upright", {800, 1200}, false},   {"10:16 upright", {800, 1280}, true},
        {"9:20 upright", {1080, 2400}, true},  {"back sideways", {2400, 1080}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->input->SetScreenSize(c.screen);
        engine->Step();
        EXPECT_EQ(UprightPose::IsUpright(c.screen), c.upright);
        const UiRect shown = r->ScreenRect();
        if (c.upright) {
            // Top centre, 20 down, 300 x 150 drawn half as large again (the canvas is one pixel per unit).
            EXPECT_NEAR(shown.width, 450, 1e-3f);
            EXPECT_NEAR(shown.height, 225, 1e-3f);
            EXPECT_NEAR(shown.x + shown.width / 2, c.screen.x / 2, 1e-3f);
            EXPECT_NEAR(shown.y + shown.height, c.screen.y - 20, 1e-3f);
        } else {
            EXPECT_EQ(r->anchorMin, built.anchorMin);
            EXPECT_EQ(r->anchoredPosition, built.anchoredPosition);
            EXPECT_NEAR(shown.x, 100, 1e-3f);
            EXPECT_NEAR(shown.y, 50, 1e-3f);
            EXPECT_NEAR(shown.width, 200, 1e-3f);
            EXPECT_NEAR(shown.height, 100, 1e-3f);
        }
    }
}
