// The player's health bars, the locked enemy's panel, the speed display, the module buttons bound
// through the ship interface, and the pause block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle_ui/BlockPause.h"
#include "battle_ui/HpSystemEnemyUI.h"
#include "battle_ui/HpSystemPlayerUI.h"
#include "battle_ui/ShipUI.h"
#include "battle_ui/SpeedShipUI.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// The smallest module that can be created. The buttons are tested only for which module they hold,
// so activating it does nothing.
class Gadget : public Module {
    NW_COMPONENT(Gadget)
public:
    float Activate() override { return 0; }
};

struct Screen : ::testing::Test {
    Engine e;
    RectTransform* canvas = nullptr;
    void SetUp() override {
        e.input->SetScreenSize({1280, 720});
        canvas = RectTransform::Create(e, "Canvas", static_cast<Transform*>(nullptr));
        canvas->gameObject()->AddComponent<Canvas>();
    }
    // A damage model of the given maxima, layers full.
    HpSystem* Hp(float shield, float armor, float hull) {
        auto* hp = e.CreateObject("Ship")->AddComponent<HpSystem>();
        HpStats stats;
        stats.shieldMax = Param{Param::StatName::Shield, shield, 0, 0, ""};
        stats.armorMax = Param{Param::StatName::Armor, armor, 0, 0, ""};
        stats.hullMax = Param{Param::StatName::Hull, hull, 0, 0, ""};
        hp->Configure(stats);
        return hp;
    }
    static std::vector<float> Fills(const std::vector<Handle<Image>>& images) {
        std::vector<float> f;
        for (const auto& im : images) f.push_back(im->fillAmount);
        return f;
    }
};

// The size check is fatal to keep the loop from reading past the shorter list. It ends only this
// helper, and the calling test goes on.
void ExpectFills(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FALSE(std::isnan(got[i])) << i;
        EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
    }
}
}  // namespace

// Each segment stands for max / segments. 620 of 1000 in 4 makes segments of 250, and 620 / 250 =
// 2.48 gives two full, one at 0.48 and one empty. A value or maximum that is zero, negative or not
// finite hides the bar but still yields one 0 per segment, so the images always get a fill.
TEST(HpSystemPlayerUI, SegmentsRoundTheSegmentAndTheRest) {
    struct Case {
        const char* what;
        float current, max;
        int segments;
        bool shown;
        std::vector<float> fills;
    };
    const Case cases[] = {
        {"620 of 1000 in 4", 620, 1000, 4, true, {1, 1, 0.48f, 0}},
        {"full in 3 (segment 33.33)", 100, 100, 3, true, {1, 1, 1}},
        {"0.5 of 100 in 4", 0.5f, 100, 4, true, {0.02f, 0, 0, 0}},
        {"exactly 0 hides", 0, 100, 4, false, {0, 0, 0, 0}},
        {"a maximum of 0", 5, 0, 4, false, {0, 0, 0, 0}},
        {"a tiny maximum keeps its share", 0.006f, 0.01f, 4, true, {1, 1, 0.4f, 0}},
        {"no segments", 50, 100, 0, false, {}},
        {"over the maximum is full", 1500, 1000, 4, true, {1, 1, 1, 1}},
        {"below 0 is empty", -20, 100, 4, false, {0, 0, 0, 0}},
        {"not a number", NAN, 100, 2, false, {0, 0}},
        {"an endless maximum", 5, INFINITY, 2, false, {0, 0}},
        {"on a segment's border the next one starts empty", 500, 1000, 4, true, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HpSystemPlayerUI::Bar bar = HpSystemPlayerUI::Segments(c.current, c.max, c.segments);
        EXPECT_EQ(bar.shown, c.shown);
        ExpectFills(bar.fills, c.fills);
    }
}

// The bars and the icon follow the ship after a hit, and also when a layer changes without one
// (regeneration); an empty layer's bar is hidden and the icon names the layer taking the hits.
TEST_F(Screen, TheHealthBarsFollowHitsAndRegeneration) {
    HpSystem* hp = Hp(100, 400, 1000);
    HpSystemPlayerUI* ui = HpSystemPlayerUI::Build(e, canvas, 4);
    ui->Init(*hp);
    ExpectFills(Fills(ui->elementsShield), {1, 1, 1, 1});
    EXPECT_EQ(ui->icon->sprite.path, ui->iconShield);

    hp->Damage(200, Weapon::DamageType::Thermo, false);  // the shield takes 160 of it, the armour the rest
    // No frame has run since the hit, so the display must react to the hit itself and not wait for
    // its next update.
    EXPECT_FALSE(ui->shieldSystemUI->activeSelf()) << "the hit emptied the shield";
    EXPECT_EQ(ui->icon->sprite.path, ui->iconArmor);
    EXPECT_EQ(ui->icon->color, ui->colorArmor);
    EXPECT_EQ(ui->frame->color, ui->colorArmor);
    EXPECT_LT(Fills(ui->elementsArmor)[3], 1.0f);

    // Repaired without a hit, as regeneration does: shown on the next frame.
    hp->shield = 60;
    e.Step();
    EXPECT_TRUE(ui->shieldSystemUI->activeSelf());
    ExpectFills(Fills(ui->elementsShield), {1, 1, 0.4f, 0});
    EXPECT_EQ(ui->icon->sprite.path, ui->iconShield);

    // With both outer layers empty the icon falls through to the hull: it shows shield first, then
    // armour, then hull.
    hp->shield = 0, hp->armor = 0;
    e.Step();
    EXPECT_EQ(ui->icon->sprite.path, ui->iconHp);
    EXPECT_EQ(ui->icon->color, ui->colorHp);

    // The ship gone: empty, hidden bars.
    e.DestroyImmediate(hp->gameObject());
    e.Step();
    EXPECT_FALSE(ui->hpSystemUI->activeSelf());
    ExpectFills(Fills(ui->elementsHP), {0, 0, 0, 0});
}

TEST_F(Screen, TheEnemyPanelSwapsItsShipAndClosesWhenItIsGone) {
    HpSystemEnemyUI* panel = HpSystemEnemyUI::Build(e, canvas);
    EXPECT_FALSE(panel->ui->activeSelf());
    HpSystem* first = Hp(100, 0, 200);
    HpSystem* second = Hp(50, 80, 100);
    // A shield at a quarter marks the first ship, so the panel can later be seen to show its
    // values and not the second ship's full shield.
    first->shield = 25;
    panel->InitSystem(*first, "Raider Lvl 1");
    // The lock re-opens the panel every other frame, for another ship now and then.
    for (int i = 0; i < 6; ++i) {
        panel->InitSystem(i % 2 ? *second : *first, i % 2 ? "Drone Lvl 2" : "Raider Lvl 1");
        e.Step();
    }
    // The last pass has i = 5, an odd number, so the second ship is the one left on the panel.
    EXPECT_EQ(panel->Target(), second);
    EXPECT_EQ(panel->nameEnemy->text, "Drone Lvl 2");
    second->armor = 20;
    e.Step();
    // 20 of 80 armour is 0.25, while the untouched shield is 50 of 50.
    EXPECT_NEAR(panel->fillArmor->fillAmount, 0.25f, 1e-5f);
    EXPECT_NEAR(panel->fillShield->fillAmount, 1.0f, 1e-5f);

    panel->InitSystem(*first, "Raider Lvl 1");
    e.Step();
    EXPECT_NEAR(panel->fillShield->fillAmount, 0.25f, 1e-5f);
    // The first ship has an armour maximum of 0, where a plain division would give 0 / 0 and a NaN
    // fill.
    EXPECT_EQ(panel->fillArmor->fillAmount, 0.0f) << "no armour at all reads empty";

    e.Destroy(first->gameObject());
    // Destroy is given two frames: one to remove the ship and another for the panel to find it
    // gone and close.
    e.Step();
    e.Step();
    EXPECT_FALSE(panel->ui->activeSelf());
    EXPECT_EQ(panel->Target(), nullptr);

    struct Case {
        float value, max, share;
    };
    // The share is held between 0 and 1, and a zero maximum or a NaN value gives 0.
    for (const Case& c : {Case{5, 0, 0}, Case{-3, 10, 0}, Case{30, 10, 1}, Case{NAN, 10, 0}, Case{2.5f, 10, 0.25f}})
        EXPECT_EQ(HpSystemEnemyUI::Share(c.value, c.max), c.share) << c.value << " of " << c.max;
}

TEST_F(Screen, TheSpeedShowsTenTimesTheThrottle) {
    struct Case {
        float throttle, speed;
        const char* text;
        float fill;
    };
    const Case cases[] = {{7.46f, 15, "75", 7.46f / 15},
                          {7.42f, 15, "74", 7.42f / 15},
                          {0.25f, 10, "2", 0.025f},
                          {0.35f, 10, "4", 0.035f},
                          {4, 0, "40", 0},
                          {20, 10, "200", 1},
                          {NAN, 10, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpeedShipUI::SpeedText(c.throttle), c.text);
        EXPECT_NEAR(SpeedShipUI::Fill(c.throttle, c.speed), c.fill, 1e-6f);
    }
    SpeedShipUI* speed = SpeedShipUI::Build(e, canvas);
    auto* flight = e.CreateObject("Flight")->AddComponent<PlayerFlightControl>();
    flight->speed = 20;
    flight->slow_speed = 5;
    speed->Init(*flight);
    // Changed after Init, so the display must read the flight control on each frame and not keep
    // the value it was given. 10 × 10 shows 100, and 10 of 20 fills half.
    flight->slow_speed = 10;
    e.Step();
    EXPECT_EQ(speed->speedText->text, "100");
    EXPECT_NEAR(speed->fill->fillAmount, 0.5f, 1e-6f);
}

// Button i serves module i while both last: extra modules get no button, extra buttons are locked.
TEST_F(Screen, TheShipInterfaceBindsTheButtonsAndTheBars) {
    struct Case {
        int modules, buttons;
    };
    for (const Case& c : {Case{5, 4}, Case{2, 4}, Case{0, 2}}) {
        SCOPED_TRACE(std::to_string(c.modules) + " modules, " + std::to_string(c.buttons) + " buttons");
        ModuleButtonsUI* buttons = ModuleButtonsUI::Build(e, canvas, c.buttons);
        auto* ship = canvas->gameObject()->AddComponent<ShipUI>();
        // Init works on these links, so the buttons and the health bars have to be attached before
        // it is called.
        ship->activeModelButtons = buttons->buttons;
        ship->hpSystemUI = HpSystemPlayerUI::Build(e, canvas, 4);
        std::vector<Handle<Module>> modules;
        for (int i = 0; i < c.modules; ++i) modules.emplace_back(e.CreateObject("M")->AddComponent<Gadget>());
        // Built without a shield, so a correct binding is visible at once: the shield bar is
        // hidden and the icon starts on armour.
        HpSystem* hp = Hp(0, 50, 100);
        ship->Init(modules, *hp);
        for (int i = 0; i < c.buttons; ++i) {
            ActiveModelButton* b = buttons->buttons[static_cast<size_t>(i)].Get();
            if (i < c.modules) {
                EXPECT_EQ(b->ActiveModel(), modules[static_cast<size_t>(i)].Get()) << i;
            } else {
                EXPECT_EQ(b->ActiveModel(), nullptr) << i;
                EXPECT_FALSE(b->frame->gameObject()->activeSelf()) << i << " is locked";
            }
        }
        EXPECT_EQ(ship->hpSystemUI->System(), hp);
        EXPECT_FALSE(ship->hpSystemUI->shieldSystemUI->activeSelf()) << "no shield: its bar is hidden";
        EXPECT_EQ(ship->hpSystemUI->icon->sprite.path, ship->hpSystemUI->iconArmor);
    }
}

TEST_F(Screen, PauseStopsTimeAndLeavingRestoresIt) {
    BlockPause* pause = BlockPause::Build(e, canvas);
    int wentHome = 0;
    e.input->SetMultiTouchEnabled(true);
    double before = e.time.time;
    pause->ActivatePause();
    EXPECT_TRUE(pause->ui->activeSelf());
    // Pausing works through the time scale, which every scaled clock in the engine follows; the
    // fade further down therefore needs unscaled time.
    EXPECT_EQ(e.time.timeScale, 0);
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_EQ(e.time.time, before) << "no game time passes while paused";
    // The screen still fades in, on unscaled time.
    EXPECT_GT(pause->ui->GetComponent<CanvasGroup>()->alpha, 0.99f);

    pause->DeactivatePause();
    EXPECT_FALSE(pause->ui->activeSelf());
    EXPECT_EQ(e.time.timeScale, 1);

    // Escape opens the screen and closes it again; so does the phone's back key.
    for (const char* key : {"Escape", "AC Back"}) {
        SCOPED_TRACE(key);
        e.input->PressKey(key);
        e.Step();
        e.input->ReleaseKey(key);
        EXPECT_TRUE(pause->Paused());
        EXPECT_EQ(e.time.timeScale, 0);
        // An extra frame between release and the next press, so that the second press counts as a
        // new one and not as the first still held.
        e.Step();
        e.input->PressKey(key);
        e.Step();
        e.input->ReleaseKey(key);
        e.Step();
        EXPECT_FALSE(pause->Paused());
        EXPECT_EQ(e.time.timeScale, 1);
    }

    // Leaving without a way home says so once and leaves time running.
    {
        LogCapture log;
        pause->ActivatePause();
        pause->ExitToMainMenu();
        // The second call must stay silent: leaving has already ended the pause, and the complaint
        // may appear only once.
        pause->ExitToMainMenu();
        EXPECT_EQ(log.Count("no way home"), 1u);
        EXPECT_EQ(e.time.timeScale, 1);
    }
    // The check sits inside the callback because the order matters: a home scene loaded with the
    // time scale at 0 would start out frozen.
    pause->exitToHome = [&] {
        ++wentHome;
        EXPECT_EQ(e.time.timeScale, 1) << "time runs again before the home scene loads";
    };
    // Turned on again so that finding it off below can be credited to this exit and not to the
    // earlier ones.
    e.input->SetMultiTouchEnabled(true);
    pause->ActivatePause();
    pause->ExitToMainMenu();
    EXPECT_EQ(wentHome, 1);
    EXPECT_FALSE(pause->Paused());
    EXPECT_FALSE(e.input->multiTouchEnabled());

    // Torn down while paused, the battle gives time back.
    pause->ActivatePause();
    // The time scale belongs to the engine and outlives the pause block. Without this reset,
    // whatever runs next would stand still.
    e.Destroy(pause->gameObject());
    e.Step();
    EXPECT_EQ(e.time.timeScale, 1);
}
