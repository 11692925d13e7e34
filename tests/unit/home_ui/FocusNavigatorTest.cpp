// The focus ring by keyboard and by controller: the cross, a flick of the stick, A and B, and each
// layer's own way back, over a window on top of a screen.
#include <gtest/gtest.h>

#include <memory>

#include "home_ui/FocusNavigator.h"
#include "platform/Engine.h"
#include "platform/Gamepad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
class FocusNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        engine->input->SetScreenSize({800, 600});
        RectTransform* canvas = RectTransform::Create(*engine, "Canvas", static_cast<Transform*>(nullptr));
        canvas->gameObject()->AddComponent<Canvas>()->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        screen = Layer(canvas, "Screen");
        left = MakeButton(screen, "Left", {200, 300});
        right = MakeButton(screen, "Right", {600, 300});
        window = Layer(canvas, "Window");
        ok = MakeButton(window, "Ok", {400, 200});
        close = MakeButton(window, "Close", {700, 500});
        close->onClick.Bind([this] { window->gameObject()->SetActive(false); });
        window->gameObject()->SetActive(false);
        focus = canvas->gameObject()->AddComponent<FocusNavigator>();
        focus->AddLayer(window->gameObject(), close);
        focus->AddLayer(screen->gameObject());
        engine->input->gamepad().Connect("Test pad");
    }
    RectTransform* Layer(RectTransform* canvas, const char* name) {
        RectTransform* r = RectTransform::Create(*engine, name, canvas);
        r->Stretch();
        return r;
    }
    Button* MakeButton(RectTransform* parent, const char* name, glm::vec2 at) {
        RectTransform* r = RectTransform::Create(*engine, name, parent);
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = at;
        r->sizeDelta = {120, 60};
        r->gameObject()->AddComponent<Image>();
        Button* b = r->gameObject()->AddComponent<Button>();
        b->onClick.Bind([this, name] { pressed += name; });
        return b;
    }
    void Key(const char* key) {
        engine->input->PressKey(key);
        engine->Step();
        engine->input->ReleaseKey(key);
        engine->Step();
    }
    void Pad(PadButton b) {
        engine->input->gamepad().Press(b);
        engine->Step();
        engine->input->gamepad().Release(b);
        engine->Step();
    }
    void Stick(float x) {
        engine->input->gamepad().SetAxis(PadAxis::LeftX, x);
        engine->Step();
    }
    GameObject* Focused() const { return focus->focused(); }

    std::unique_ptr<Engine> engine;
    RectTransform *screen = nullptr, *window = nullptr;
    Button *left = nullptr, *right = nullptr, *ok = nullptr, *close = nullptr;
    FocusNavigator* focus = nullptr;
    std::string pressed;
};
}  // namespace

TEST_F(FocusNavigatorTest, TheControllerMovesAndPressesLikeTheKeys) {
    Pad(PadButton::A);  // the first press only shows the ring, on the first control
    EXPECT_EQ(Focused(), left->gameObject());
    EXPECT_EQ(pressed, "");
    Pad(PadButton::DpadRight);
    EXPECT_EQ(Focused(), right->gameObject());
    Pad(PadButton::A);
    EXPECT_EQ(pressed, "Right");
    // One flick moves once, however long the stick is held over; it moves again after it eases.
    Stick(-0.9f);
    Stick(-1.0f);
    Stick(-0.8f);
    EXPECT_EQ(Focused(), left->gameObject());
    Stick(0.0f);
    Stick(0.9f);
    EXPECT_EQ(Focused(), right->gameObject());
    Stick(0.0f);
    Key("Return");
    EXPECT_EQ(pressed, "RightRight");
}

TEST_F(FocusNavigatorTest, BackPressesTheTopLayersWayBackAndOnlyThat) {
    const struct {
        FocusNavigator::BackKeys keys;
        bool escapeCloses;
    } cases[] = {{FocusNavigator::BackKeys::All, true}, {FocusNavigator::BackKeys::PadOnly, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keys));
        focus->backKeys = c.keys;
        pressed.clear();
        window->gameObject()->SetActive(true);
        engine->Step();
        Key("Escape");
        EXPECT_EQ(window->gameObject()->activeSelf(), !c.escapeCloses);
        window->gameObject()->SetActive(true);
        engine->Step();
        Pad(PadButton::B);
        EXPECT_FALSE(window->gameObject()->activeSelf()) << "the pad's B closes the window";
        const std::string closed = c.escapeCloses ? "CloseClose" : "Close";
        EXPECT_EQ(pressed, closed);
        // The screen below has no way back of its own: B there leaves everything alone.
        Pad(PadButton::B);
        Key("Escape");
        EXPECT_EQ(pressed, closed);
    }
    // Read by nobody else, Back() is there for a screen that reads the back key itself.
    focus->backKeys = FocusNavigator::BackKeys::None;
    window->gameObject()->SetActive(true);
    engine->Step();
    Pad(PadButton::B);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(focus->Back());
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(focus->Back());
}

TEST_F(FocusNavigatorTest, AWindowKeepsTheFocusUntilItCloses) {
    window->gameObject()->SetActive(true);
    engine->Step();
    Key("Tab");
    Key("Tab");
    Key("Tab");
    // Only the window's two controls take turns.
    EXPECT_TRUE(Focused() == ok->gameObject() || Focused() == close->gameObject());
    const auto candidates = focus->Candidates();
    EXPECT_EQ(candidates.size(), 2u);
    window->gameObject()->SetActive(false);
    engine->Step();
    Key("Tab");
    EXPECT_TRUE(Focused() == left->gameObject() || Focused() == right->gameObject());
}
