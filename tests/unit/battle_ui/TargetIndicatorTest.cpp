// The enemies' screen markers: the two kinds of mode change, the placement on and off screen, and
// the markers of a running sandbox fight (one per enemy, the locked one selected, the rest over
// their ships or at the edges, gone with their ships).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle/HpSystem.h"
#include "battle/SpaceAI.h"
#include "battle/TurretLock.h"
#include "battle_ui/AddTargetIndicatorCanvas.h"
#include "battle_ui/TargetIndicatorInCanvas.h"
#include "battle_ui/TargetIndicators.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SandboxScene.h"

using Mode = TargetIndicatorInCanvas::SelectMode;

namespace {
// A marker with one look per mode, and a second, later look for OnScreen (the last entry wins).
struct Marker {
    Engine e;
    TargetIndicatorInCanvas* mark = nullptr;
    Image* image = nullptr;
    Marker() {
        GameObject* go = e.CreateObject("Marker");
        image = go->AddComponent<Image>();
        mark = go->AddComponent<TargetIndicatorInCanvas>();
        mark->mainImage = image;
        mark->selectInfos = {{Mode::UnScreen, "off", Color(1, 0, 0, 1)},
                             {Mode::OnScreen, "on-first", Color(0, 1, 0, 1)},
                             {Mode::Selected, "sel", Color(0, 0, 1, 1)},
                             {Mode::OnScreen, "on-last", Color(0, 1, 1, 1)}};
    }
};

// A running sandbox fight on a 1280 x 720 screen: `enemies` enemies, no asteroids.
struct Fight {
    Engine e;
    SandboxBattle b;
    explicit Fight(int enemies) : b(Build(e, enemies)) { e.input->SetScreenSize({1280, 720}); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e.Step();
    }
    static Handle<TargetIndicatorInCanvas>& MarkOf(SpaceAI* ai) {
        return ai->gameObject()->GetComponent<AddTargetIndicatorCanvas>()->targetIndicator;
    }

private:
    static SandboxBattle Build(Engine& e, int enemies) {
        SandboxSettings s;
        s.enemyCount = enemies;
        s.asteroidCount = 0;
        return BuildSandbox(e, s);
    }
};

// An arrow waiting at a screen edge points off that edge.
void ExpectArrowPointsOffItsEdge(const TargetIndicatorInCanvas& mark, glm::vec2 at) {
    const int side = TargetIndicatorInCanvas::Edge(at, {1280, 720}, 30);
    ASSERT_GE(side, 0) << "not on an edge: " << at.x << "," << at.y;
    EXPECT_EQ(mark.mainImage->sprite.path, mark.edgeIcons[side]);
}
}  // namespace

TEST(TargetIndicator, ChangeSelectFollowsTheLockBeforeTheVisibilityReport) {
    struct Call {
        Mode mode;
        int forced;  // -1 the plain call, 0 or 1 the forced call with that flag
    };
    struct Case {
        const char* what;
        std::vector<Call> calls;
        Mode mode;
        bool selected;
        const char* icon;  // "" = the look never changed
    };
    const Case cases[] = {
        {"a plain change applies the look", {{Mode::OnScreen, -1}}, Mode::OnScreen, false, "on-last"},
        {"the last matching entry wins", {{Mode::OnScreen, 0}}, Mode::OnScreen, false, "on-last"},
        {"the same mode changes nothing", {{Mode::UnScreen, -1}}, Mode::UnScreen, false, ""},
        {"the lock selects", {{Mode::Selected, 1}}, Mode::Selected, true, "sel"},
        {"a selected target ignores the plain call",
         {{Mode::Selected, 1}, {Mode::OnScreen, -1}},
         Mode::Selected,
         true,
         "sel"},
        {"the lock lets go, then plain calls work again",
         {{Mode::Selected, 1}, {Mode::OnScreen, 0}, {Mode::UnScreen, -1}},
         Mode::UnScreen,
         false,
         "off"},
        {"leaving the screen clears the selection",
         {{Mode::Selected, 1}, {Mode::UnScreen, 0}},
         Mode::UnScreen,
         false,
         "off"},
        {"the forced flag is set even when the mode stays",
         {{Mode::UnScreen, 1}, {Mode::OnScreen, -1}},
         Mode::UnScreen,
         true,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marker m;
        for (const Call& call : c.calls) {
            if (call.forced < 0) m.mark->ChangeSelect(call.mode);
            else m.mark->ChangeSelect(call.mode, call.forced == 1);
        }
        EXPECT_EQ(m.mark->selectMode, c.mode);
        EXPECT_EQ(m.mark->targetSelected, c.selected);
        EXPECT_EQ(m.image->sprite.path, c.icon);
    }
}

TEST(TargetIndicator, AModeWithoutALookChangesNothing) {
    Marker m;
    m.mark->selectInfos.pop_back();
    m.mark->selectInfos.erase(m.mark->selectInfos.begin() + 1);  // no OnScreen look at all
    m.mark->ChangeSelect(Mode::Selected, true);
    m.mark->ChangeSelect(Mode::OnScreen, false);
    EXPECT_EQ(m.mark->selectMode, Mode::Selected);
    EXPECT_EQ(m.image->sprite.path, "sel");
    EXPECT_FALSE(m.mark->targetSelected);
}

TEST(TargetIndicator, PlacementClampsInFrontAndFindsTheEdgeBehind) {
    const glm::vec2 screen(1280, 720);
    struct Case {
        const char* what;
        glm::vec3 viewport;
        glm::vec2 at;
    };
    const Case cases[] = {
        {"centre stays centre", {0.5f, 0.5f, 10}, {640, 360}},
        {"just off the right edge", {1.02f, 0.5f, 10}, {1250, 360}},
        {"far off the top left", {-3, 4, 10}, {30, 690}},
        {"on screen near the edge", {0.99f, 0.2f, 10}, {1250, 144}},
        // Behind the camera the projection is mirrored: a ship behind and to the left comes out
        // on the right; it belongs on the left edge, level with the centre.
        {"behind, to the left", {1.3f, 0.5f, -10}, {30, 360}},
        {"behind, above", {0.5f, -2.0f, -10}, {640, 690}},
        {"straight behind", {0.5f, 0.5f, -10}, {640, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto at = TargetIndicatorInCanvas::Placement(c.viewport, screen, 30);
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->x, c.at.x, 0.01f);
        EXPECT_NEAR(at->y, c.at.y, 0.01f);
    }
    // Whatever the direction behind, the marker sits on an edge and never in a corner.
    for (float x = -3; x <= 4; x += 0.37f)
        for (float y = -3; y <= 4; y += 0.41f) {
            auto at = TargetIndicatorInCanvas::Placement({x, y, -5}, screen, 30);
            ASSERT_TRUE(at);
            const bool onSide = std::abs(at->x - 30) < 0.01f || std::abs(at->x - 1250) < 0.01f;
            const bool onTopBottom = std::abs(at->y - 30) < 0.01f || std::abs(at->y - 690) < 0.01f;
            EXPECT_TRUE(onSide || onTopBottom) << x << "," << y;
            EXPECT_FALSE(onSide && onTopBottom) << x << "," << y << " is a corner";
        }
    EXPECT_FALSE(TargetIndicatorInCanvas::Placement({NAN, 0.5f, 1}, screen, 30));
}

// In the sandbox every enemy gets a marker from its visibility report; the lock's target shows
// the selected look and only it; a marker on screen sits over its ship, one off screen on an edge;
// a destroyed ship takes its marker along.
TEST(TargetIndicator, EveryEnemyOfTheFightHasAMarkerAndTheLockedOneIsSelected) {
    Fight f(4);
    Engine& e = f.e;
    SandboxBattle& b = f.b;
    // One enemy straight behind the player: its marker belongs on the bottom edge.
    b.enemies[3]->transform()->SetPosition({0, 0, -150});
    f.Steps(30);

    Camera* camera = Camera::Main(e);
    ASSERT_NE(camera, nullptr);
    int selected = 0;
    for (SpaceAI* ai : b.enemies) {
        SCOPED_TRACE(ai->gameObject()->name);
        auto* add = ai->gameObject()->GetComponent<AddTargetIndicatorCanvas>();
        ASSERT_TRUE(add && add->targetIndicator);
        TargetIndicatorInCanvas* mark = add->targetIndicator.Get();
        const bool locked = b.turretLock->target.Get() == ai->transform();
        EXPECT_EQ(mark->selectMode == Mode::Selected, locked);
        selected += mark->selectMode == Mode::Selected;
        const glm::vec2 at = mark->thisObject->ScreenRect().Center();
        const glm::vec3 v = camera->WorldToViewportPoint(ai->transform()->GetPosition());
        const bool inView = v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
        if (inView) {
            EXPECT_NE(mark->selectMode, Mode::UnScreen);
            const glm::vec3 p = camera->WorldToScreenPoint(ai->transform()->GetPosition());
            EXPECT_NEAR(at.x, std::clamp(p.x, 30.0f, 1250.0f), 1.0f);
            EXPECT_NEAR(at.y, std::clamp(p.y, 30.0f, 690.0f), 1.0f);
        } else {
            EXPECT_EQ(mark->selectMode, Mode::UnScreen);
            const bool edge = std::abs(at.x - 30) < 1 || std::abs(at.x - 1250) < 1 || std::abs(at.y - 30) < 1 ||
                              std::abs(at.y - 690) < 1;
            EXPECT_TRUE(edge) << at.x << "," << at.y;
            ExpectArrowPointsOffItsEdge(*mark, at);
        }
    }
    EXPECT_EQ(selected, 1);
    const glm::vec2 behind = Fight::MarkOf(b.enemies[3])->thisObject->ScreenRect().Center();
    EXPECT_NEAR(behind.y, 30, 1.0f);
    EXPECT_EQ(Fight::MarkOf(b.enemies[3])->mainImage->sprite.path, "Sprites/Indicator/UnScreenDown");

    Handle<TargetIndicatorInCanvas> gone = Fight::MarkOf(b.enemies[0]);
    e.Destroy(b.enemies[0]->gameObject());
    e.Step();
    e.Step();
    EXPECT_FALSE(gone);
}

// A ship whose marker was destroyed is skipped with a log line, not given a new marker.
TEST(TargetIndicator, AShipWhoseMarkerIsGoneIsSkipped) {
    Fight f(1);
    Engine& e = f.e;
    SandboxBattle& b = f.b;
    f.Steps(10);
    auto* add = b.enemies[0]->gameObject()->GetComponent<AddTargetIndicatorCanvas>();
    ASSERT_TRUE(add && add->targetIndicator);
    e.DestroyImmediate(add->targetIndicator->gameObject());
    GameObject* layer = e.Find("HUD/TargetIndicators");
    ASSERT_NE(layer, nullptr);
    LogCapture log;
    layer->GetComponent<TargetIndicators>()->Select(*b.enemies[0]->transform(), true);
    EXPECT_TRUE(log.Contains("is gone"));
    EXPECT_FALSE(add->targetIndicator);
}

// When the player's ship goes, its lock goes with it: the enemy panel closes and the locked
// ship's marker is no longer the selected one.
TEST(TargetIndicator, TheLockLetsGoWhenThePlayersShipIsLost) {
    Fight f(1);
    Engine& e = f.e;
    SandboxBattle& b = f.b;
    f.Steps(30);
    ASSERT_EQ(b.turretLock->target.Get(), b.enemies[0]->transform());
    GameObject* panel = e.Find("HUD/EnemyPanel/Panel");
    ASSERT_TRUE(panel && panel->activeSelf());
    TargetIndicatorInCanvas* mark = Fight::MarkOf(b.enemies[0]).Get();
    ASSERT_EQ(mark->selectMode, Mode::Selected);

    b.playerHp->Damage(1e9f, Weapon::DamageType::Kinetick, false);
    e.Step();
    e.Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NE(mark->selectMode, Mode::Selected);
    EXPECT_FALSE(mark->targetSelected);
}

// The markers keep off the interface's panels: a ship on screen under a panel has its marker
// hidden, an arrow at the edge slides along it past the panels there (the enemy count, the pause
// and module buttons) and still points off that edge, and a ship in the clear keeps its marker.
TEST(TargetIndicator, MarkersStayOffTheInterfacePanels) {
    Fight f(2);
    Engine& e = f.e;
    SandboxBattle& b = f.b;
    f.Steps(30);
    Camera* camera = Camera::Main(e);
    ASSERT_NE(camera, nullptr);
    auto rectOf = [&e](const char* path) {
        GameObject* go = e.Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<RectTransform>()->ScreenRect() : UiRect{};
    };
    const std::vector<UiRect> panels = {
        rectOf("HUD/PlayerHealth"),
        rectOf("HUD/EnemyPanel/Panel"),
        rectOf("HUD/Readouts/Enemies"),
        rectOf("HUD/Pause/PauseButton"),
        rectOf("HUD/ControlsHelp/HelpButton"),
        rectOf("HUD/ModuleButtons/ModuleButton0"),
        rectOf("HUD/Joystick"),
        rectOf("HUD/Speed"),
    };
    struct Case {
        const char* name;
        glm::vec2 screen;  // where the ship is put, in pixels (off the screen for the arrows)
        bool shown;
    };
    const glm::vec2 health = panels[0].Center(), enemyPanel = panels[1].Center();
    const Case cases[] = {
        {"under the health bars", health, false},
        {"under the enemy panel", enemyPanel, false},
        {"past the top right corner, on the count", {1900, 1100}, true},
        {"off the right edge beside the pause button", {1900, panels[3].Center().y}, true},
        {"past the bottom right corner, on the module button", {1900, -400}, true},
        {"in the clear", {950, 420}, true},
    };
    SpaceAI* ship = b.enemies[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(e.Find("HUD/EnemyPanel/Panel")->activeSelf());
        // Held there past the next visibility report (every 0.1 s), which sets the look.
        for (int i = 0; i < 10; ++i) {
            ship->transform()->SetPosition(camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 80}));
            e.Step();
        }
        auto* add = ship->gameObject()->GetComponent<AddTargetIndicatorCanvas>();
        ASSERT_TRUE(add && add->targetIndicator);
        TargetIndicatorInCanvas* mark = add->targetIndicator.Get();
        EXPECT_EQ(mark->mainImage->enabled(), c.shown);
        if (!c.shown) continue;
        const UiRect at = mark->thisObject->ScreenRect();
        for (const UiRect& panel : panels) {
            const UiRect both = at.Intersect(panel);
            EXPECT_FALSE(both.width > 0 && both.height > 0)
                << "marker at " << at.x << "," << at.y << " on the panel at " << panel.x << "," << panel.y;
        }
        const bool onScreen = c.screen.x > 0 && c.screen.x < 1280 && c.screen.y > 0 && c.screen.y < 720;
        EXPECT_EQ(mark->selectMode == Mode::UnScreen, !onScreen);
        if (!onScreen) ExpectArrowPointsOffItsEdge(*mark, at.Center());
    }
}

// An arrow whose whole edge is taken steps inwards past the panel; one with room on neither
// side is hidden rather than left on a panel.
TEST(TargetIndicator, AnArrowOnABlockedEdgeStepsInwards) {
    const glm::vec2 screen(1280, 720), half(24, 24);
    struct Case {
        const char* what;
        glm::vec2 from;
        std::vector<UiRect> panels;
        std::optional<glm::vec2> at;  // none: hidden
    };
    const Case cases[] = {
        {"a strip along the whole bottom edge", {640, 690}, {{0, 680, 1280, 40}}, glm::vec2(640, 680 - 24)},
        {"no room anywhere", {640, 690}, {{0, 0, 1280, 720}}, std::nullopt},
        // The arrow clears both panels, not only the first.
        {"two panels side by side along the edge",
         {1250, 690},
         {{1000, 660, 120, 60}, {1120, 660, 160, 60}},
         glm::vec2(1000 - 24, 690)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = TargetIndicatorInCanvas::AvoidPanels(c.from, half, 0, c.panels, screen, 30);
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (!at) continue;
        EXPECT_FLOAT_EQ(at->x, c.at->x);
        EXPECT_FLOAT_EQ(at->y, c.at->y);
    }
}
