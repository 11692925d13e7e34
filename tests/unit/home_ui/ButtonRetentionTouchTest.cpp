/*
 * Simulates touches on a hold-to-confirm button and counts how often its bound event fires. With
 * retention off the press itself fires; with it on, the event waits for the full hold while a
 * progress graphic lives under the button. Each test picks the mode through Init before pressing.
 */
#include <gtest/gtest.h>

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/RetentionGraphics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {
class ButtonRetentionTouchTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* back = ImageAt("Ok", 100, 100, 200, 80);
        button = back->gameObject()->AddComponent<ButtonRetentionTouch>();
        button->events.Bind([this] { ++fired; });
        button->timeRetention = 1.0f;

        // The hold graphic is wired by hand as a template, with its fill and its text as children.
        // The button makes its own graphic from it once a hold begins.
        GameObject* hold = engine->CreateTemplate("Hold");
        hold->AddComponent<RectTransform>();
        auto* g = hold->AddComponent<RetentionGraphics>();
        GameObject* fill = engine->CreateTemplate("Fill", hold->transform());
        fill->AddComponent<RectTransform>();
        g->fill = fill->AddComponent<Image>();
        g->fill->fillAmount = 0;
        // The fill must not catch the touch that is holding the button.
        g->fill->raycastTarget = false;
        GameObject* value = engine->CreateTemplate("Value", hold->transform());
        value->AddComponent<RectTransform>();
        g->value = value->AddComponent<Text>();
        button->graphicsRetentionPrefab = g;
    }
    void Hold(float seconds) { engine->RunSeconds(seconds); }

    ButtonRetentionTouch* button = nullptr;
    int fired = 0;
    const glm::vec2 at{150, 140};
};
}  // namespace

TEST_F(ButtonRetentionTouchTest, WithoutRetentionAPressFiresAtOnce) {
    button->Init(false);
    Press(at);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(button->graphicsRetention);
    Release(at);
    EXPECT_EQ(fired, 1);
}

TEST_F(ButtonRetentionTouchTest, FiresOnlyAfterTheFullHold) {
    button->Init(true);
    Press(at);
    ASSERT_TRUE(button->graphicsRetention);
    RetentionGraphics* g = button->graphicsRetention.Get();
    EXPECT_EQ(g->transform()->GetParent(), button->transform());
    Hold(0.5f);
    EXPECT_EQ(fired, 0);
    // The percentage follows the fill; the graphic has grown toward twice its size.
    const int percent = static_cast<int>(g->fill->fillAmount * 100 + 0.5f);
    EXPECT_EQ(g->value->text, std::to_string(percent) + " %");
    EXPECT_GT(percent, 0);
    EXPECT_LT(percent, 100);
    EXPECT_FLOAT_EQ(g->transform()->GetLocalScale().x, 2.0f);
    // 0.5 s and 0.6 s add up to 1.1 s, just past the 1 s hold.
    Hold(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(button->graphicsRetention);
    // The finger stays down for two more hold times, so a button that started over would fire
    // again.
    Hold(2.0f);
    Release(at);
    EXPECT_EQ(fired, 1);
}

TEST_F(ButtonRetentionTouchTest, ReleasingEarlyCancels) {
    button->Init(true);
    Press(at);
    Hold(0.9f);
    // A handle of the test's own shows that the graphic itself is gone, not just that the button
    // dropped its reference.
    Handle<RetentionGraphics> g = button->graphicsRetention;
    ASSERT_TRUE(g);
    // Released a moment before the fill is full: no confirmation, now or later.
    engine->input->EndTouch(0, at);
    engine->RunSeconds(0.2f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(g);
    EXPECT_FALSE(button->graphicsRetention);
    engine->RunSeconds(2.0f);
    EXPECT_EQ(fired, 0);
    // A second, full hold still works.
    Press(at);
    Hold(1.1f);
    EXPECT_EQ(fired, 1);
}
