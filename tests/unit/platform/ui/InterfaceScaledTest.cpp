// A panel follows the interface scale about its pivot but stops where it would leave its parent.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InterfaceScaled.h"
#include "platform/ui/UiOptions.h"

namespace {
class InterfaceScaledTest : public UiFixture {};
}  // namespace

TEST_F(InterfaceScaledTest, APanelGrowsAsFarAsItsParentHasRoom) {
    // The canvas is 800 x 600 pixels; the margin keeps 8 free on every side.
    const struct {
        const char* name;
        glm::vec2 anchor, pivot, at, size;
        // The expected scale is the wanted one held to 1 to 2, then to the room around the pivot:
        // the pixels from the pivot to the margin divided by how far the panel reaches that way at
        // scale 1. For 400 x 300 in the centre that is 392 / 200 = 1.96 across and 292 / 150 =
        // 1.947 up, so the height binds.
        float wanted, expected;
    } cases[] = {
        {"small centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 2.0f, 2.0f},
        {"centred, height bound", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}, 2.0f, (300 - 8) / 150.0f},
        {"half way", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}, 1.5f, 1.5f},
        {"off centre, the near edge binds",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {250, 0},
         {200, 100},
         2.0f,
         (400 - 250 - 8) / 100.0f},
        {"corner pivot grows inwards", {0, 0}, {0, 0}, {8, 8}, {100, 100}, 2.0f, 2.0f},
        {"wider than the screen keeps its size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 100}, 2.0f, 1.0f},
        {"below 100 % is 100 %", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 0.5f, 1.0f},
        {"above 200 % is 200 %", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 3.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* r = RectTransform::Create(*engine, c.name, canvasRect);
        r->anchorMin = r->anchorMax = c.anchor;
        r->pivot = c.pivot;
        r->anchoredPosition = c.at;
        r->sizeDelta = c.size;
        // Set before the component is added, because the scale is read below with no frame in
        // between: adding the component must already apply it.
        engine->Service<UiOptions>().interfaceScale = c.wanted;
        auto* scaled = r->gameObject()->AddComponent<InterfaceScaled>();
        EXPECT_NEAR(r->transform()->GetLocalScale().x, c.expected, 1e-4f);
        EXPECT_NEAR(r->transform()->GetLocalScale().y, c.expected, 1e-4f);
        // Cases expected at 1 are left out, since the 900 wide panel overhangs the 800 pixel
        // screen at its own size and cannot keep the margin.
        if (c.expected > 1.0f) {
            const UiRect shown = r->ScreenRect();
            EXPECT_GE(shown.x, 8 - 1e-3f);
            EXPECT_GE(shown.y, 8 - 1e-3f);
            EXPECT_LE(shown.x + shown.width, 800 - 8 + 1e-3f);
            EXPECT_LE(shown.y + shown.height, 600 - 8 + 1e-3f);
        }
        engine->Destroy(scaled->gameObject());
        engine->Step();
    }
}

TEST_F(InterfaceScaledTest, AChangeOfScaleOrScreenIsFollowedTheNextFrame) {
    RectTransform* r = RectTransform::Create(*engine, "Panel", canvasRect);
    r->sizeDelta = {200, 200};
    r->gameObject()->AddComponent<InterfaceScaled>();
    EXPECT_FLOAT_EQ(r->transform()->GetLocalScale().x, 1.0f);
    engine->Service<UiOptions>().interfaceScale = 1.75f;
    engine->Step();
    // At 1.75 the panel reaches 175 pixels from the centre, well inside the 292 free above and
    // below, so the option comes through unreduced.
    EXPECT_FLOAT_EQ(r->transform()->GetLocalScale().x, 1.75f);
    // A smaller screen leaves less room: 300 high with 8 free at each edge.
    engine->input->SetScreenSize({800, 300});
    engine->Step();
    // The option is still 1.75, but 142 / 100 = 1.42 is now the tighter limit.
    EXPECT_NEAR(r->transform()->GetLocalScale().y, (150 - 8) / 100.0f, 1e-4f);
}

// Held upright, a window is drawn as large as on the same screen held sideways (the reference
// area spans only the width then), the player's scale comes on top, and the edges still stop it.
TEST_F(InterfaceScaledTest, OnAnUprightScreenAWindowGrowsAsIfHeldSideways) {
    const struct {
        const char* name;
        glm::vec2 screen, size;
        // The expected scale is the chosen one times height / width on an upright screen, that
        // ratio stopping at 16:9: 1200 / 540 = 2.22 becomes 1.78. The 200 % limit holds for the
        // player's part alone, so 2 * 1.33 = 2.67 is allowed. The margin still has the last word:
        // 292 / 250 = 1.168 is below 1.33.
        float chosen, expected;
    } cases[] = {
        {"sideways: the player's scale only", {800, 600}, {100, 50}, 1.0f, 1.0f},
        {"square: the player's scale only", {600, 600}, {100, 50}, 1.5f, 1.5f},
        {"3:4 upright", {600, 800}, {100, 50}, 1.0f, 800 / 600.0f},
        {"9:20 upright, at most 16:9", {540, 1200}, {100, 50}, 1.0f, 16 / 9.0f},
        {"upright and 200 %", {600, 800}, {100, 50}, 2.0f, 2 * 800 / 600.0f},
        {"upright, the width binds", {600, 800}, {500, 50}, 1.0f, (300 - 8) / 250.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->input->SetScreenSize(c.screen);
        RectTransform* r = RectTransform::Create(*engine, c.name, canvasRect);
        r->sizeDelta = c.size;
        engine->Service<UiOptions>().interfaceScale = c.chosen;
        auto* scaled = r->gameObject()->AddComponent<InterfaceScaled>();
        EXPECT_NEAR(r->transform()->GetLocalScale().x, c.expected, 1e-4f);
        const UiRect shown = r->ScreenRect();
        EXPECT_GE(shown.x, 8 - 1e-3f);
        // Only the sides are checked; a panel 50 high reaches at most about 67 pixels from the
        // centre at 2.67.
        EXPECT_LE(shown.x + shown.width, c.screen.x - 8 + 1e-3f);
        engine->Destroy(scaled->gameObject());
        engine->Step();
    }
}
