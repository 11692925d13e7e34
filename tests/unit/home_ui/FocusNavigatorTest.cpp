// The focus ring by keyboard and by controller: the cross, a flick of the stick, A and B, each
// layer's own way back, over a window on top of a screen, and the window's default control.
#include <gtest/gtest.h>

#include <memory>

#include "home_ui/FocusNavigator.h"
#include "platform/Engine.h"
#include "platform/Gamepad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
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

namespace {
// Opens the window and lets its opening pass, as a player would see it before pressing anything.
void OpenAndSettle(Engine& engine, RectTransform* window, float seconds) {
    window->gameObject()->SetActive(true);
    for (float t = 0; t < seconds; t += 1.0f / 60) engine.Step(1.0f / 60);
}
}  // namespace

TEST_F(FocusNavigatorTest, AWindowOpensOnItsDefaultSoTheFirstKeyAcceptsOrMovesFromIt) {
    // A card above the OK button, where the first key used to land.
    Button* card = MakeButton(window, "Card", {400, 400});
    FocusScope::SetDefault(window->gameObject(), ok->gameObject());
    const struct {
        const char* what;
        const char* key;  // nullptr: the pad's A
        const char* pressed;
        Button* focused;
    } cases[] = {
        {"Enter accepts at once", "Return", "Ok", nullptr},
        {"the pad's A accepts at once", nullptr, "Ok", nullptr},
        {"an arrow moves on from the default", "Up", "", card},
        {"Tab steps on from the default", "Tab", "", close},
    };
    // Opened before any key was pressed: focused, but no ring drawn for a finger's player.
    OpenAndSettle(*engine, window, 0.5f);
    EXPECT_EQ(Focused(), ok->gameObject());
    EXPECT_FALSE(focus->ringShown());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        window->gameObject()->SetActive(false);
        engine->Step();
        OpenAndSettle(*engine, window, 0.5f);
        EXPECT_EQ(Focused(), ok->gameObject()) << "the window opens with its OK focused";
        if (c.key) Key(c.key);
        else Pad(PadButton::A);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_TRUE(focus->ringShown());
        if (c.focused) {
            EXPECT_EQ(Focused(), c.focused->gameObject());
        }
    }
    // Opened again while still shown (its content replaced), it starts afresh on its default.
    ASSERT_EQ(Focused(), close->gameObject());
    FocusScope::Opened(window->gameObject());
    engine->Step();
    EXPECT_EQ(Focused(), ok->gameObject());
    // A touch lets the focus go; the default takes it back, so Enter still accepts.
    window->gameObject()->SetActive(false);
    engine->Step();
    OpenAndSettle(*engine, window, 0.5f);
    Key("Down");
    engine->input->BeginTouch(0, {10, 10});
    engine->Step();
    EXPECT_EQ(Focused(), nullptr);
    engine->input->EndTouch(0, {10, 10});
    engine->Step();
    engine->Step();
    EXPECT_FALSE(focus->ringShown());
    EXPECT_EQ(Focused(), ok->gameObject());
    pressed.clear();
    Key("Return");
    EXPECT_EQ(pressed, "Ok");
}

TEST_F(FocusNavigatorTest, APressAsTheWindowOpensOnlyShowsTheRing) {
    FocusScope::SetDefault(window->gameObject(), ok->gameObject());
    // A finger still tapping the guns' button when the reward window comes up.
    OpenAndSettle(*engine, window, 0.1f);
    Pad(PadButton::A);
    EXPECT_EQ(pressed, "");
    EXPECT_TRUE(focus->ringShown());
    EXPECT_EQ(Focused(), ok->gameObject());
    // Moved there by the player, it is pressed at once.
    Key("Up");
    EXPECT_EQ(Focused(), close->gameObject());
    Key("Down");
    EXPECT_EQ(Focused(), ok->gameObject());
    Key("Return");
    EXPECT_EQ(pressed, "Ok");
    // Opened again, the first press waits out the opening once more; after it, it accepts.
    window->gameObject()->SetActive(false);
    engine->Step();
    OpenAndSettle(*engine, window, 0.1f);
    Key("Return");
    EXPECT_EQ(pressed, "Ok");
    OpenAndSettle(*engine, window, focus->openGuard);
    Pad(PadButton::A);
    EXPECT_EQ(pressed, "OkOk");
}

TEST_F(FocusNavigatorTest, ADefaultThatCannotBeUsedLeavesTheFirstKeyToTheRing) {
    // Hidden (a result's Continue before the result shows): the first key finds the first control.
    FocusScope::SetDefault(window->gameObject(), close->gameObject());
    close->gameObject()->SetActive(false);
    OpenAndSettle(*engine, window, 0.5f);
    EXPECT_EQ(Focused(), nullptr);
    Key("Return");
    EXPECT_EQ(pressed, "");
    EXPECT_EQ(Focused(), ok->gameObject());
    // Shown later, it takes the focus once the one the player had is gone.
    close->gameObject()->SetActive(true);
    ok->gameObject()->SetActive(false);
    engine->Step();
    EXPECT_EQ(Focused(), close->gameObject());
    // A screen below without a default keeps the old rule: the first key only shows the ring.
    Key("Return");
    EXPECT_EQ(pressed, "Close");
    EXPECT_FALSE(window->gameObject()->activeSelf());
    engine->Step();
    EXPECT_EQ(Focused(), nullptr);
    Key("Return");
    EXPECT_EQ(pressed, "Close");
    EXPECT_EQ(Focused(), left->gameObject());
}
