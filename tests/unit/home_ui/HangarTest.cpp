#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/ShipInfo.h"
#include "home_ui/Hangar.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "scenes/BattleHarness.h"

TEST(HangarTest, TheCarouselWrapsWithOneAndWithManyShipsAndAnEmptyListStaysPut) {
    struct Case {
        int index, count, want;
    } cases[] = {
        {1, 1, 0},  {-1, 1, 0}, {0, 1, 0},  // one ship: both arrows stay on it
        {3, 3, 0},  {-1, 3, 2}, {1, 3, 1},  // past either end of many
        {-4, 3, 2}, {7, 3, 1},              // more than one turn
        {1, 0, 0},  {-1, 0, 0},             // no ship at all
    };
    for (const Case& c : cases) EXPECT_EQ(Hangar::Wrap(c.index, c.count), c.want) << c.index << " of " << c.count;
}

TEST(HangarTest, LevelsClimbToGradeTimesTwentyThenTheGradeStepsUntilTheShipIsComplete) {
    ShipInfo s;
    s.gradeMax = 2;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 45; ++i) {
        seen.emplace_back(s.level, s.grade);
        s.LevelUp();
    }
    EXPECT_EQ(seen[19], (std::pair{20, 1})) << "level 20 is the cap of grade 1";
    EXPECT_EQ(seen[20], (std::pair{20, 2})) << "at the cap the step is a grade";
    EXPECT_EQ(seen[21], (std::pair{21, 2}));
    EXPECT_EQ(seen[40], (std::pair{40, 2}));
    EXPECT_TRUE(Hangar::IsComplete(s)) << "grade 2 of 2 at level 40: the upgrade button goes dark";
    EXPECT_EQ(seen[44], (std::pair{40, 2})) << "a complete ship does not move";
    s.grade = 1;
    EXPECT_FALSE(Hangar::IsComplete(s));
}

namespace {
// A hangar over the stand-in profile (the Warden fitted with a pulse cannon), open on the flown
// ship, with a save folder of its own.
struct HangarWorld {
    std::string folder;
    std::unique_ptr<Engine> e;
    Hangar* hangar = nullptr;
    HangarWorld() {
        char dir[] = "/tmp/nw-hangar-XXXXXX";
        if (mkdtemp(dir)) folder = dir;
        EngineConfig config;
        config.saveDir = folder;
        e = std::make_unique<Engine>(config);
        LocalizationManager::Reset();
        BattleHarness::RunState(*e);
        hangar = e->CreateObject("Hangar")->AddComponent<Hangar>();
        hangar->ui = e->CreateObject("HangarUi");
        hangar->viewingUi = e->CreateObject("Viewing");
        hangar->OpenHangar();
        e->Step();
    }
    ~HangarWorld() {
        e.reset();
        LocalizationManager::Reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    Transform* Ship() const { return hangar->currentShip ? hangar->currentShip->transform() : nullptr; }
    // A finger lands at `from`, moves through `path` one point a frame, and lifts at the last.
    void Touch(glm::vec2 from, const std::vector<glm::vec2>& path) {
        e->input->BeginTouch(0, from);
        e->Step();
        glm::vec2 at = from;
        for (glm::vec2 p : path) {
            e->input->MoveTouch(0, p);
            e->Step();
            at = p;
        }
        e->input->EndTouch(0, at);
        e->Step();
        e->RunSeconds(0.6f);
    }
};

float Yaw(const Transform& t) {
    return t.GetEulerAngles().y;
}
}  // namespace

// The viewing mode: the ship goes to the middle; a drag turns it (sideways about its vertical
// axis, upright a roll); a touch lifted within about 10 px of where it landed is a tap and brings
// the hangar back, anything farther is a turn.
TEST(HangarTest, TheViewingModeTurnsTheShipByDragAndATapWithinTenPixelsReturns) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // from (400, 300)
        bool returns;
    } cases[] = {
        {"a still tap", {}, true},
        {"a tap that wobbles 8 px", {{405, 304}, {406, 305}}, true},
        {"a turn of 12 px", {{412, 300}}, false},
        {"a drag that comes back to where it began", {{500, 300}, {400, 300}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangarWorld w;
        ASSERT_TRUE(w.Ship());
        const glm::vec3 hangarPose = w.Ship()->GetPosition();
        w.hangar->ShowShip();
        ASSERT_TRUE(w.hangar->IsViewing());
        EXPECT_FALSE(w.hangar->ui->activeSelf());
        EXPECT_TRUE(w.hangar->viewingUi->activeSelf());
        EXPECT_NE(w.Ship()->GetPosition(), hangarPose) << "the viewing mode has its own point";
        w.Touch({400, 300}, c.path);
        EXPECT_EQ(w.hangar->IsViewing(), !c.returns);
        EXPECT_EQ(w.hangar->ui->activeSelf(), c.returns);
        if (c.returns) {
            EXPECT_EQ(w.Ship()->GetPosition(), hangarPose);
        }
    }
}

TEST(HangarTest, ADragTurnsTheShipHalfADegreePerPixelAndKeysTurnItToo) {
    HangarWorld w;
    ASSERT_TRUE(w.Ship());
    w.hangar->ShowShip();
    // The touch that pressed the view button lifts after the mode began: it is no tap of the mode.
    w.e->input->EndTouch(0, {10, 10});
    w.e->Step();
    ASSERT_TRUE(w.hangar->IsViewing());
    const glm::vec3 start = w.Ship()->GetEulerAngles();
    w.Touch({400, 300}, {{420, 302}, {440, 304}, {460, 306}});
    const glm::vec3 turned = w.Ship()->GetEulerAngles();
    EXPECT_NEAR(std::remainder(turned.y - start.y, 360.0f), -30.0f, 0.5f) << "60 px to the right";
    EXPECT_NEAR(std::remainder(turned.z - start.z, 360.0f), 0.0f, 0.5f);
    EXPECT_TRUE(w.hangar->IsViewing());
    // Upright: a roll.
    w.Touch({400, 300}, {{401, 320}, {402, 340}});
    EXPECT_NEAR(std::remainder(w.Ship()->GetEulerAngles().z - turned.z, 360.0f), -20.0f, 0.5f);

    const float before = Yaw(*w.Ship());
    w.e->input->PressKey("Left");
    w.e->RunSeconds(0.5f);
    w.e->input->ReleaseKey("Left");
    w.e->Step();
    EXPECT_NEAR(std::remainder(Yaw(*w.Ship()) - before, 360.0f), Hangar::kKeyTurnRate * 0.5f, 5.0f);
    w.e->input->PressKey("Return");
    w.e->Step();
    w.e->input->ReleaseKey("Return");
    EXPECT_FALSE(w.hangar->IsViewing()) << "Enter brings the hangar back";
}

// An upgrade (or an unlock) is shown at once: the figures come from the ship fitted at its new
// level, the same a hangar opened afresh reads, not from the body fitted before the step.
TEST(HangarTest, AnUpgradeShowsTheNewLevelsFiguresAtOnce) {
    HangarWorld w;
    ASSERT_TRUE(w.Ship());
    const ShipBody::Figures before = w.hangar->Figures();
    w.hangar->LevelUpShip();
    w.e->Step();
    const ShipBody::Figures after = w.hangar->Figures();
    EXPECT_GT(after.hull, before.hull);
    EXPECT_GT(after.shield, before.shield);
    w.hangar->CloseHangar();
    w.hangar->OpenHangar();
    w.e->Step();
    EXPECT_FLOAT_EQ(w.hangar->Figures().hull, after.hull);
    EXPECT_FLOAT_EQ(w.hangar->Figures().shield, after.shield);
}
