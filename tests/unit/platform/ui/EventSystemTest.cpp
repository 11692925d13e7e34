/*
 * Drives presses, drags and taps through the input and checks which widgets hear which events, in
 * what order. Recorders on the widgets write "id.event" strings into one shared log, so the order
 * is kept across widgets as well as within one. A ray cast picks the topmost target, and the
 * events then go to a handler on it or on a parent. Table-driven tests set the fixture up again
 * for each case and clear the log just before the gesture.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "PointerRecorder.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace {
// Keeps the entries that start with the prefix, in their order. Searching from position 0 alone
// means "a." cannot match in the middle of an entry.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : log)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}
}  // namespace

class EventSystemTest : public UiFixture {
protected:
    // Attaches a recorder that writes to the fixture's log under the given id. The log belongs to
    // the test object, so it has to outlive the recorders that point at it.
    PointerRecorder* Recorder(Image* img, const std::string& id) {
        auto* r = img->gameObject()->AddComponent<PointerRecorder>();
        r->log = &log;
        r->id = id;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, DropLandsOnTheTopMostRaycastTarget) {
    struct Case {
        const char* what;
        bool upperIsTarget;  // the upper drop cell catches the pointer
        bool coverIsTarget;  // a decoration drawn over both cells catches the pointer
        const char* expected;
    } cases[] = {
        {"upper cell wins", true, false, "upper.drop"},
        {"a cell that is no ray-cast target is passed through", false, false, "lower.drop"},
        {"a covering image that catches the pointer takes the drop away", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own widgets, or images from the case before would lie under the
        // pointer too.
        SetUp();
        // Lower and Upper fill the same square and Cover spans 250 to 450 around it, so the drop
        // at (350, 350) hits all three. Creation order is drawing order: Upper lies over Lower,
        // and Cover over both.
        Image* lower = ImageAt("Lower", 300, 300, 100, 100);
        Image* upper = ImageAt("Upper", 300, 300, 100, 100);
        Image* cover = ImageAt("Cover", 250, 250, 200, 200);
        Image* item = ImageAt("Item", 50, 50, 40, 40);
        Recorder(lower, "lower");
        Recorder(upper, "upper");
        // The dragged item would otherwise be able to catch the ray itself and hide the cell
        // beneath it.
        Recorder(item, "item")->passThroughWhileDragged = true;
        upper->raycastTarget = c.upperIsTarget;
        cover->raycastTarget = c.coverIsTarget;
        log.clear();
        Drag({70, 70}, {350, 350});
        std::vector<std::string> drops;
        for (auto& e : log)
            if (e.find(".drop") != std::string::npos) drops.push_back(e);
        if (*c.expected) {
            ASSERT_EQ(drops, std::vector<std::string>{c.expected});
            auto* target = (std::string(c.expected) == "upper.drop" ? upper : lower)
                               ->gameObject()
                               ->GetComponent<PointerRecorder>();
            EXPECT_EQ(target->lastDropped, "Item");
        } else {
            EXPECT_TRUE(drops.empty());
        }
        // Passing through ends with the drag; the item must be a target again to be picked up a
        // second time.
        EXPECT_TRUE(item->raycastTarget);
        TearDown();
    }
}

TEST_F(EventSystemTest, ClickWithoutDragAndDragWithoutClick) {
    struct Case {
        float move;  // pixels between press and release
        std::vector<std::string> expected;
    } cases[] = {
        {0, {"w.down", "w.up", "w.click"}},
        {9, {"w.down", "w.up", "w.click"}},  // under the 10-pixel threshold
        {30, {"w.down", "w.begin", "w.drag", "w.drag", "w.drag", "w.up", "w.drop", "w.end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        SetUp();
        Image* w = ImageAt("W", 100, 100, 200, 200);
        Recorder(w, "w");
        log.clear();
        Drag({150, 150}, {150 + c.move, 150}, 3);
        EXPECT_EQ(log, c.expected);
        TearDown();
    }
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedWidgetIsNoClick) {
    Image* a = ImageAt("A", 0, 0, 100, 100);
    Image* b = ImageAt("B", 200, 0, 100, 100);
    Recorder(a, "a");
    Recorder(b, "b");
    Press({50, 50});
    // A single move of 200 pixels is far past the drag threshold and ends over B.
    engine->input->MoveTouch(0, {250, 50});
    Release({250, 50});
    // The drag began on A, so A hears the release and B receives the drop.
    EXPECT_EQ(Only(log, "a."), (std::vector<std::string>{"a.down", "a.begin", "a.drag", "a.up", "a.end"}));
    EXPECT_EQ(Only(log, "b."), std::vector<std::string>{"b.drop"});
}

TEST_F(EventSystemTest, HiddenOrBlockedBranchesNeitherShowNorCatch) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(GameObject& panel);
        // The two results are independent: a blocked button may still catch the pointer, and then
        // neither it nor the image behind hears anything.
        bool buttonClicks, backHears;
    } cases[] = {
        {"as built", [](GameObject&) {}, true, false},
        {"parent hidden", [](GameObject& p) { p.SetActive(false); }, false, true},
        {"group stops ray casts", [](GameObject& p) { p.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false,
         true},
        {"group not interactable", [](GameObject& p) { p.AddComponent<CanvasGroup>()->interactable = false; }, false,
         false},
        {"group faded out but live", [](GameObject& p) { p.AddComponent<CanvasGroup>()->alpha = 0; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Image* back = ImageAt("Back", 0, 0, 800, 600);
        Recorder(back, "back");
        RectTransform* panel = Widget("Panel", 100, 100, 300, 300);
        Image* btnImage = ImageAt("Button", 150, 150, 100, 50, panel);
        auto* button = btnImage->gameObject()->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.change(*panel->gameObject());
        log.clear();
        // The point is the centre of the button, which spans 150 to 250 across and 150 to 200 up.
        Tap({200, 175});
        EXPECT_EQ(clicks, c.buttonClicks ? 1 : 0);
        EXPECT_EQ(!log.empty(), c.backHears);
        TearDown();
    }
}

TEST_F(EventSystemTest, EveryHandlerOnTheButtonHearsDownAndUp) {
    Image* img = ImageAt("Fire", 100, 100, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    Recorder(img, "module");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({150, 150});
    // The Button and the recorder sit on one object, and neither may swallow the press from the
    // other.
    EXPECT_EQ(log, std::vector<std::string>{"module.down"});
    EXPECT_TRUE(button->IsPressed());
    // Held over several frames: no repeats.
    engine->RunFrames(3);
    EXPECT_EQ(log.size(), 1u);
    Release({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"module.down", "module.up", "module.click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(EventSystemTest, ChildWithoutHandlersPassesEventsToItsParent) {
    Image* cell = ImageAt("Cell", 100, 100, 200, 200);
    Recorder(cell, "cell");
    ImageAt("Icon", 120, 120, 50, 50, cell->rectTransform());
    Tap({130, 130});
    EXPECT_EQ(log, (std::vector<std::string>{"cell.down", "cell.up", "cell.click"}));
    // The ray cast still reports the icon as topmost; it is the event delivery that climbs to the
    // cell. Both images lie under the point, hence two hits.
    EXPECT_EQ(engine->eventSystem->RaycastTop({130, 130})->name, "Icon");
    EXPECT_EQ(engine->eventSystem->RaycastAll({130, 130}).size(), 2u);
}

TEST_F(EventSystemTest, MouseActsAsATouch) {
    Image* img = ImageAt("Btn", 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine->input->MouseDown(0, {10, 10});
    engine->Step();
    engine->input->MouseUp(0, {10, 10});
    engine->Step();
    EXPECT_EQ(clicks, 1);
    // The right button is no touch.
    engine->input->MouseDown(1, {10, 10});
    engine->Step();
    engine->input->MouseUp(1, {10, 10});
    engine->Step();
    EXPECT_EQ(clicks, 1);
}

// A quick flick of the mouse: the button goes down and the pointer moves on within one frame. The
// press belongs to where the button went down, and the drag starts in that same frame; pressing at
// the frame's last position would miss a small item altogether.
TEST_F(EventSystemTest, APressThatMovesInItsFirstFrameIsPressedWhereItLandedAndDrags) {
    struct Case {
        const char* what;
        glm::vec2 to;  // where the pointer is at the end of the press's frame
        std::vector<std::string> expected;
    } cases[] = {
        {"off the item at once", {200, 30}, {"item.down", "item.begin", "item.drag"}},
        {"a wobble under the threshold", {24, 26}, {"item.down"}},
        {"still", {20, 20}, {"item.down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Image* item = ImageAt("Item", 0, 0, 40, 40);
        Recorder(item, "item");
        log.clear();
        engine->input->MouseDown(0, {20, 20});
        // Press and move both arrive before the one Step, so the event system meets them in the
        // same frame.
        engine->input->MouseMove(c.to);
        engine->Step();
        EXPECT_EQ(log, c.expected);
        TearDown();
    }
}
