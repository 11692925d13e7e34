/*
 * Drives UI widgets with simulated pointer, key and text input, then compares their values,
 * listener calls and screen rectangles with figures worked out by hand. Each test builds a small
 * tree under the fixture's canvas, giving every widget its place in screen coordinates with y
 * growing upwards, even when it has a parent. Input or a property change comes first, then an
 * engine step or a layout pass where the result needs one, then the checks. Tests that loop over
 * cases call SetUp and TearDown themselves, so one case cannot leave state for the next.
 */
#include <gtest/gtest.h>

#include "PointerRecorder.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "platform/ui/VerticalLayoutGroup.h"

// Stands in for a screen controller whose method a template binds to a button.
class ClickCounter : public Component {
    NW_COMPONENT(ClickCounter)
public:
    // Borrowed from the test, which must keep the vector alive while the button can still be
    // pressed. With null, Count records nothing.
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Count() {
        if (log) log->push_back(id);
    }
};

using WidgetTest = UiFixture;

// Bound and run-time listeners are added in turn, yet the expected log has both bound ones first.
// The order is therefore by kind, and by order of adding within each kind.
TEST_F(WidgetTest, RemovingRuntimeListenersKeepsBoundOnesInOrder) {
    std::vector<std::string> log;
    Image* img = ImageAt("Btn", 0, 0, 100, 100);
    auto* a = img->gameObject()->AddComponent<ClickCounter>();
    a->id = "boundA";
    a->log = &log;
    auto* b = img->gameObject()->AddComponent<ClickCounter>();
    b->id = "boundB";
    b->log = &log;
    auto* button = img->gameObject()->AddComponent<Button>();
    button->onClick.Bind(a, &ClickCounter::Count);
    button->onClick.AddListener([&] { log.push_back("runtime1"); });
    button->onClick.Bind(b, &ClickCounter::Count);
    // AddListener returns the handle that RemoveListener needs, so it has to be kept if a single
    // listener is to be taken off later.
    size_t second = button->onClick.AddListener([&] { log.push_back("runtime2"); });

    button->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"boundA", "boundB", "runtime1", "runtime2"}));
    log.clear();
    button->onClick.RemoveListener(second);
    button->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"boundA", "boundB", "runtime1"}));
    log.clear();
    // Clears only the run-time list. The two bound calls must still come ahead of the replacement
    // added next.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { log.push_back("replacement"); });
    // This press goes through the pointer path instead of calling Press directly; (50, 50) is the
    // middle of the 100 x 100 image.
    Tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"boundA", "boundB", "replacement"}));

    // A copy of the widget keeps the bound listeners, pointed at the copy's own components, and
    // none of the run-time ones.
    log.clear();
    // The ids are set anew on the copy but the log pointer is not, so the entries below also show
    // that the copied counters still write to the same vector.
    GameObject* copy = engine->Instantiate(*img->gameObject(), canvasRect->transform());
    auto counters = copy->GetComponents<ClickCounter>();
    counters[0]->id = "copyA";
    counters[1]->id = "copyB";
    copy->GetComponent<Button>()->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"copyA", "copyB"}));
    // A listener whose target is gone is skipped.
    log.clear();
    img->gameObject()->Components();
    engine->Destroy(a);
    engine->Step();
    button->Press();
    // boundA drops out with its component, while boundB and the original's run-time listener still
    // fire. Making the copy took nothing away from the original.
    EXPECT_EQ(log, (std::vector<std::string>{"boundB", "replacement"}));
}

TEST_F(WidgetTest, GroupAlphaAndInteractableFollowTheTree) {
    RectTransform* outer = Widget("Outer", 0, 0, 800, 600);
    RectTransform* inner = Widget("Inner", 0, 0, 400, 400, outer);
    Image* img = ImageAt("Img", 0, 0, 10, 10, inner);
    auto* button = img->gameObject()->AddComponent<Button>();
    auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
    g1->alpha = 0.5f;
    g2->alpha = 0.4f;
    img->color.a = 0.5f;
    // Alphas multiply up the tree: 0.5 * 0.4 = 0.2 for the groups, and the image's own 0.5 brings
    // the effective colour to 0.1.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(img->gameObject()), 0.2f);
    EXPECT_FLOAT_EQ(img->EffectiveColor().a, 0.1f);
    // Stops the climb at this group, so the outer 0.5 no longer counts and 0.4 is left.
    g2->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(img->gameObject()), 0.4f);
    g2->ignoreParentGroups = false;
    // A disabled group drops out of the product but does not end the climb, which leaves the outer
    // 0.5.
    g2->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(img->gameObject()), 0.5f);

    EXPECT_TRUE(button->IsInteractable());
    // The flag sits on the outermost widget, two levels above the button, so the button has to
    // look up the tree for it and not just at its own object.
    g1->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->CurrentTint(), button->disabledColor);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndClamps) {
    Image* bg = ImageAt("Slider", 100, 100, 200, 20);
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Widget("Fill", 100, 100, 0, 20, bg->rectTransform());
    // Keeps the fill from taking the pointer, so presses land on the track that carries the
    // slider.
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    // With no size or offset of its own, the fill's width comes from its anchors alone. The slider
    // can then show a value as a share of the 200 px track.
    fill->sizeDelta = {0, 0};
    fill->anchoredPosition = {0, 0};
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Press({150, 110});  // a quarter along: no drag threshold for sliders
    // The track runs from x = 100 to 300, so x = 150 is 50 / 200 = 0.25 of the way, or 2.5 on a 0
    // to 10 range.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo({250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Far beyond the right end at x = 300, so the value stops at maxValue.
    MoveTo({500, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Release({500, 110});
    // The release comes at the place of the last move and changes no value, so it adds no fourth
    // entry.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(fill->ScreenRect().width, 200);

    slider->wholeNumbers = true;
    // 3.4 is rounded to 3 and the listener stays silent, but the fill is still updated: 3 / 10 of
    // 200 px is 60.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(fill->ScreenRect().width, 60);
}

TEST_F(WidgetTest, ScrollViewMovementTypes) {
    struct Case {
        ScrollRect::MovementType type;
        float finalY;  // content bottom after dragging 300 px up past the end and letting go
    } cases[] = {
        {ScrollRect::MovementType::Clamped, 100},
        {ScrollRect::MovementType::Elastic, 100},
        {ScrollRect::MovementType::Unrestricted, 400},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp once before the body. Each case runs it again for a fresh
        // tree and ends with TearDown.
        SetUp();
        // A 200-high view over 500-high content, starting at the top (content bottom at -200).
        Image* view = ImageAt("View", 100, 100, 200, 200);
        view->gameObject()->AddComponent<RectMask>();
        RectTransform* content = Widget("Content", 100, -200, 200, 500, view->rectTransform());
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia the content does not coast after the release, so the unrestricted case
        // ends exactly where the finger left it.
        scroll->inertia = false;
        scroll->movementType = c.type;
        // 1 means the top of the content is in view and 0 its bottom end.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
        Press({200, 150});
        // The content is 300 px taller than the view, so its bottom can go from -200 to 100. A 600
        // px drag would take it to 400, and only the unrestricted type lets it get there.
        for (int i = 1; i <= 6; ++i) MoveTo({200, 150 + 100.0f * i});  // 600 px up: 300 past the end
        const float held = content->ScreenRect().y;
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_GT(held, 100);  // pulled past the end while dragging
            EXPECT_LT(held, 400);  // but less than the finger moved
        } else {
            EXPECT_NEAR(held, c.finalY, 1e-3f);
        }
        Release({200, 750});
        // Gives the elastic type time to spring back from its overshoot to 100; the other two
        // types should not move.
        engine->RunSeconds(2);
        EXPECT_NEAR(content->ScreenRect().y, c.finalY, 0.6f) << static_cast<int>(c.type);
        if (c.type != ScrollRect::MovementType::Unrestricted) {
            EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
        }
        TearDown();
    }
    // Builds the last tree of the test and also leaves a set-up fixture for the TearDown that
    // gtest runs after the body.
    SetUp();
    Image* view = ImageAt("View", 100, 100, 200, 200);
    RectTransform* content = Widget("Content", 100, -200, 200, 500, view->rectTransform());
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Halfway between the two ends: (-200 + 100) / 2 = -50.
    EXPECT_NEAR(content->ScreenRect().y, -50, 1e-3f);
    // Content scrolled out of view cannot be tapped.
    Image* hidden = ImageAt("Far", 100, -150, 50, 50, content);
    view->gameObject()->AddComponent<RectMask>();
    // The point lies inside the Far image but below the view, whose mask begins at y = 100, so the
    // mask alone keeps the image from being hit.
    EXPECT_EQ(engine->eventSystem->RaycastTop({120, -130}), nullptr);
    // The content has no image of its own, so a point inside the view falls through to the view's
    // image.
    EXPECT_EQ(engine->eventSystem->RaycastTop({120, 150}), view->gameObject());
    (void)hidden;
}

TEST_F(WidgetTest, ScrollIntoViewMovesTheLeastThatShowsTheEntry) {
    // A 200-high view (y 100..300) over 1000-high content (bottom -600, top 400); an entry of the
    // content at `entryY` (50 high, or taller), and the content's bottom where it ends up.
    struct Case {
        // Entry bottom and height in screen pixels, before scrolling. An entry at -100 has to rise
        // 200 px to reach the view's bottom at 100, which takes the content from -600 to -400.
        float entryY, entryH;
        float contentY;  // content bottom afterwards (it starts at -600)
    } cases[] = {
        {150, 50, -600},    // already in view: nothing moves
        {-100, 50, -400},   // below the view: comes up to the view's bottom
        {-600, 50, 100},    // the content's last entry: the content ends at the view's bottom
        {320, 50, -670},    // above the view: comes down to its top
        {-300, 400, -400},  // taller than the view: its top end shows
    };
    for (const Case& c : cases) {
        SetUp();
        Image* view = ImageAt("View", 100, 100, 200, 200);
        view->gameObject()->AddComponent<RectMask>();
        RectTransform* content = Widget("Content", 100, -600, 200, 1000, view->rectTransform());
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        RectTransform* entry = Widget("Entry", 100, c.entryY, 200, c.entryH, content);
        // Takes a screen rectangle, so the entry must be measured at its present scroll position,
        // just before the call.
        scroll->ScrollIntoView(entry->ScreenRect());
        EXPECT_NEAR(content->ScreenRect().y, c.contentY, 1e-3f) << c.entryY;
        const UiRect r = entry->ScreenRect();
        EXPECT_LE(r.Max().y, 300 + 1e-3f) << c.entryY;  // its top is never cut off
        // Only an entry no taller than the view can have its bottom edge in view as well. For the
        // 400 px entry the top wins.
        if (c.entryH <= 200) {
            EXPECT_GE(r.Min().y, 100 - 1e-3f) << c.entryY;
        }
        engine->RunSeconds(1);  // nothing springs back: the content stays within its bounds
        EXPECT_NEAR(content->ScreenRect().y, c.contentY, 0.6f) << c.entryY;
        TearDown();
    }
    // The loop ends with a TearDown, so the fixture is set up again for the one gtest will run.
    SetUp();
}

// Two events are kept apart: onValueChanged fires for each new value during the drag, onRelease
// once with the final value when the finger lifts.
TEST_F(WidgetTest, SliderTellsWhenTheFingerLetsGo) {
    Image* track = ImageAt("Track", 100, 100, 200, 20);
    RectTransform* fill = Widget("Fill", 100, 100, 200, 20, track->rectTransform());
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> changes, releases;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->onRelease.AddListener([&](float v) { releases.push_back(v); });
    Press({150, 110});
    MoveTo({200, 110});
    MoveTo({250, 110});
    EXPECT_TRUE(slider->IsPressed());
    EXPECT_TRUE(releases.empty());  // a drag in progress is not yet a value to keep
    Release({250, 110});
    // An assert and not an expect, because the next line reads the first element.
    ASSERT_EQ(releases.size(), 1u);
    // x = 250 is 150 / 200 along the track, which is 0.75 on the slider's default range.
    EXPECT_NEAR(releases[0], 0.75f, 0.01f);
    EXPECT_EQ(changes.size(), 3u);
    slider->SetValue(0.2f);  // set from code (a key step): a change, no release
    EXPECT_EQ(releases.size(), 1u);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(WidgetTest, TextFieldShowsTypedTextLiterally) {
    Image* box = ImageAt("Name", 100, 100, 300, 40);
    RectTransform* label = Widget("Label", 100, 100, 300, 40, box->rectTransform());
    Text* text = label->gameObject()->AddComponent<Text>();
    RectTransform* ph = Widget("Placeholder", 100, 100, 300, 40, box->rectTransform());
    Text* placeholder = ph->gameObject()->AddComponent<Text>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    // The limit counts characters, not bytes. The tag takes 11, the first Cyrillic letter is the
    // twelfth although UTF-8 stores it in two bytes, and the second letter no longer fits.
    field->characterLimit = 12;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    engine->input->TypeText("ignored");  // not focused yet
    // The step uses up the text typed without focus. None of it may turn up once the field is
    // tapped.
    engine->Step();
    EXPECT_EQ(field->text(), "");
    Tap({150, 120});
    ASSERT_TRUE(field->isFocused());
    engine->input->TypeText("<color=red>Ив\n");
    engine->Step();
    EXPECT_EQ(field->text(), "<color=red>И");  // the newline is dropped, the limit holds at 12
    EXPECT_EQ(text->PlainText(), "<color=red>И");
    // A single run shows that the tag was taken as plain characters and not parsed as colour
    // markup.
    EXPECT_EQ(text->Runs().size(), 1u);
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    // Removes a whole character: both bytes of the Cyrillic letter go and the 11 characters of the
    // tag stay.
    engine->input->PressKey("Backspace");
    engine->Step();
    engine->input->ReleaseKey("Backspace");
    EXPECT_EQ(field->text(), "<color=red>");
    // The Return key ends editing, whereas the newline typed above was dropped and left the field
    // focused.
    engine->input->PressKey("Return");
    engine->Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"<color=red>"});
    EXPECT_EQ(changes.back(), "<color=red>");
    // A press elsewhere also ends editing.
    Tap({150, 120});
    EXPECT_TRUE(field->isFocused());
    Tap({600, 500});
    EXPECT_FALSE(field->isFocused());
    // The second session changed no text, but its end is still reported.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WidgetTest, JoystickReadsUnitValues) {
    Image* bg = ImageAt("Stick", 100, 100, 200, 200);
    RectTransform* knob = Widget("Knob", 175, 175, 50, 50, bg->rectTransform());
    // With anchors and pivot at the centre, anchoredPosition is the knob's offset from the middle
    // of the ring.
    knob->anchorMin = knob->anchorMax = knob->pivot = glm::vec2(0.5f);
    auto* stick = bg->gameObject()->AddComponent<Joystick>();
    stick->handle = knob;
    Press({250, 200});  // half way to the right edge
    // The ring's centre is (200, 200) and its radius 100, so a touch 50 px to the right reads 0.5
    // and moves the knob by 50.
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(50, 0));
    MoveTo({200, 500});  // far above: clamped to length 1
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-6f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 1);
    MoveTo({900, 900});
    // A diagonal pull is limited by its length, not per axis, so it does not read (1, 1).
    EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-5f);
    Release({900, 900});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    stick->deadZone = 0.2f;
    // The length is about 0.14, inside the dead zone of 0.2, so the stick reads zero.
    stick->SetValue({0.1f, 0.1f});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    // Too long a value is cut to length 1, and the dead zone does not shorten a full push.
    stick->SetValue({-3, 0});
    EXPECT_EQ(stick->Direction(), glm::vec2(-1, 0));
}

TEST_F(WidgetTest, LayoutGroupsPlaceChildren) {
    RectTransform* column = Widget("Column", 0, 0, 200, 400);
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The first two values are the side margins, the third is the top: the 200 px column leaves
    // 180 px for its children.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    RectTransform* a = Widget("A", 0, 0, 50, 30, column);
    RectTransform* b = Widget("B", 0, 0, 50, 40, column);
    RectTransform* skipped = Widget("Hidden", 0, 0, 50, 40, column);
    skipped->gameObject()->SetActive(false);
    RectTransform* c = Widget("C", 0, 0, 50, 10, column);
    c->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
    v->childControlHeight = true;
    Canvas::UpdateLayouts(*engine);
    // Children stack downwards from the top: 400 - 20 - 30 = 350 for A, 350 - 5 - 40 = 305 for B,
    // and 305 - 5 - 60 = 240 for C. The inactive child takes neither room nor spacing, and C gets
    // its preferred 60 instead of its own 10.
    EXPECT_EQ(a->ScreenRect(), (UiRect{10, 350, 180, 30}));
    EXPECT_EQ(b->ScreenRect(), (UiRect{10, 305, 180, 40}));
    EXPECT_EQ(c->ScreenRect(), (UiRect{10, 240, 180, 60}));

    RectTransform* grid = Widget("Grid", 0, 0, 330, 100);
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->fitContent = true;
    for (int i = 0; i < 7; ++i) Widget("Cell" + std::to_string(i), 0, 0, 10, 10, grid);
    Canvas::UpdateLayouts(*engine);
    // Three cells and two gaps need 320 of the 330 px and a fourth would need 430, so seven cells
    // make three rows. Their height is 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(g->GridShape(7), glm::ivec2(3, 3));
    EXPECT_FLOAT_EQ(grid->RectSize().y, 170);  // grown to three rows
    // Read after the pass, because the grid has grown and the cell is measured from its new top
    // edge. Cell 4 is the second in the second row: 110 to the right, and its bottom 50 + 10 + 50
    // below the top.
    const UiRect top = grid->ScreenRect();
    EXPECT_EQ(grid->transform()->GetChild(4)->gameObject()->GetComponent<RectTransform>()->ScreenRect(),
              (UiRect{top.x + 110, top.y + top.height - 110, 100, 50}));

    // The pass skips engines without a live group: switched off, nothing moves; switched back
    // on (or the object reactivated), the group is laid out again.
    a->SetSizeOnAxis(1, 70);
    v->SetEnabled(false);
    // AnyLive looks at the whole engine, so the grid has to be off too before it can return false.
    g->SetEnabled(false);
    EXPECT_FALSE(LayoutGroup::AnyLive(*engine));
    Canvas::UpdateLayouts(*engine);
    EXPECT_EQ(b->ScreenRect(), (UiRect{10, 305, 180, 40}));
    v->SetEnabled(true);
    EXPECT_TRUE(LayoutGroup::AnyLive(*engine));
    Canvas::UpdateLayouts(*engine);
    // A is now 70 high, so it sits at 310 and B at 310 - 5 - 40 = 265. While the group was off, B
    // had stayed at 305.
    EXPECT_EQ(b->ScreenRect(), (UiRect{10, 265, 180, 40}));
    // An enabled group on an inactive object does not count as live. The grid is still off, so
    // this column alone decides the answer.
    column->gameObject()->SetActive(false);
    EXPECT_FALSE(LayoutGroup::AnyLive(*engine));
    column->gameObject()->SetActive(true);
    EXPECT_TRUE(LayoutGroup::AnyLive(*engine));
}

TEST_F(WidgetTest, WidgetTweensReachTheirEndAndDieWithTheWidget) {
    Image* img = ImageAt("Img", 0, 0, 10, 10);
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    img->type = Image::Type::Filled;
    img->SetFillAmount(0);
    UiTween::Color(*img, Color(1, 0, 0, 1), 0.5f);
    UiTween::Alpha(*group, 0.25f, 0.5f);
    UiTween::Fill(*img, 1, 0.5f);
    engine->RunSeconds(0.25f);
    // Halfway through the 0.5 s tween. The wide bounds ask only that the fill is under way, not
    // for an exact curve.
    EXPECT_GT(img->fillAmount, 0.3f);
    EXPECT_LT(img->fillAmount, 1.0f);
    engine->RunSeconds(0.5f);
    EXPECT_EQ(img->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(img->fillAmount, 1);

    UiTween::Fill(*img, 0, 1);
    engine->Step();
    // The count is taken as found, so the check below needs only the difference of one.
    const size_t running = engine->tweens.ActiveCount();
    EXPECT_GE(running, 1u);
    engine->Destroy(img->gameObject());
    // The fill tween lasts a full second, so within two frames it can leave the list only because
    // its widget is gone.
    engine->RunFrames(2);
    EXPECT_EQ(engine->tweens.ActiveCount(), running - 1);
}

TEST_F(WidgetTest, NearestEnclosingCanvas) {
    RectTransform* panel = Widget("Panel", 0, 0, 100, 100);
    RectTransform* inner = Widget("Inner", 0, 0, 50, 50, panel);
    Canvas* nested = inner->gameObject()->AddComponent<Canvas>();
    RectTransform* leaf = Widget("Leaf", 0, 0, 10, 10, inner);
    EXPECT_EQ(Canvas::NearestCanvas(panel->gameObject()), canvas);
    EXPECT_EQ(Canvas::NearestCanvas(leaf->gameObject()), nested);
    // RootCanvas climbs past the nested canvas to the outermost one, while NearestCanvas stops at
    // the first it meets.
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_FALSE(nested->IsRootCanvas());
    GameObject* loose = engine->CreateObject("Loose");
    EXPECT_EQ(Canvas::NearestCanvas(loose), nullptr);
    // A switched-off canvas is no canvas to draw or drag in.
    nested->SetEnabled(false);
    // The two lookups part here: the nearest canvas is now the outer one, but the leaf is still
    // not drawn, because the switched-off canvas hides what is below it.
    EXPECT_EQ(Canvas::NearestCanvas(leaf->gameObject()), canvas);
    EXPECT_FALSE(Canvas::IsInDrawnTree(leaf->gameObject()));
}

// A screen laid out at 1280 x 720 holds at every shape from 4:3 to 21:9 and in a tall window: the
// whole reference area fits, so a block anchored to the left and one anchored to the right keep
// apart, and a block as wide as the layout stays on the screen.
TEST_F(WidgetTest, ScaledCanvasKeepsTheReferenceAreaAtEveryShape) {
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 720};
    // Places a block of fixed size at an offset from a single anchor point, in layout units. On a
    // wider or taller layout the blocks move with their anchors and keep their size.
    auto block = [&](const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        RectTransform* r = RectTransform::Create(*engine, name, canvasRect);
        r->anchorMin = r->anchorMax = anchor;
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return r;
    };
    RectTransform* title = block("Title", {0, 1}, {340, -74}, {600, 72});
    RectTransform* wallet = block("Wallet", {1, 1}, {-200, -58}, {360, 76});
    RectTransform* route = block("Route", {0.5f, 0.5f}, {0, 40}, {1180, 330});
    RectTransform* bottom = block("Bottom", {0.5f, 0}, {0, 60}, {200, 100});
    RectTransform* top = block("Top", {0.5f, 1}, {0, -60}, {200, 100});
    for (glm::vec2 screen : {glm::vec2{960, 720}, glm::vec2{1000, 720}, glm::vec2{1280, 720}, glm::vec2{1680, 720},
                             glm::vec2{2560, 1080}, glm::vec2{720, 960}, glm::vec2{2048, 1536}}) {
        // No step follows, so the rectangles read next must already reflect the new screen size.
        engine->input->SetScreenSize(screen);
        const UiRect t = title->ScreenRect(), w = wallet->ScreenRect(), r = route->ScreenRect();
        EXPECT_LE(t.x + t.width, w.x) << screen.x << "x" << screen.y << ": the title runs into the wallet";
        EXPECT_GE(r.x, 0) << screen.x << "x" << screen.y << ": the route is clipped";
        EXPECT_LE(r.x + r.width, screen.x) << screen.x << "x" << screen.y;
        EXPECT_LE(top->ScreenRect().y, screen.y);
        // The gap between the two blocks must stay at least 300 layout units, scaled to pixels. At
        // 720 units high it is 720 - 110 - 110 = 500.
        EXPECT_GE(top->ScreenRect().y,
                  bottom->ScreenRect().y + bottom->ScreenRect().height + 300 * canvas->ScaleFactor())
            << screen.x << "x" << screen.y << ": the screen lost height";
        // The reference area fits whole.
        EXPECT_GE(screen.x / canvas->ScaleFactor(), 1280 - 0.01f);
        // Together with the width check this keeps the scale at or below the smaller of the two
        // ratios. For 960 x 720 these are 0.75 and 1, so the scale may be at most 0.75. The 0.01
        // allows for float rounding.
        EXPECT_GE(screen.y / canvas->ScaleFactor(), 720 - 0.01f);
    }
}
