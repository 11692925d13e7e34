#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/ActiveModelButton.h"
#include "battle/ControlsHelp.h"
#include "battle/FightHud.h"
#include "battle/GameController.h"
#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/SpaceAI.h"
#include "battle_ui/BlockPause.h"
#include "core/LocalizationManager.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BattleScene.h"
#include "scenes/SandboxScene.h"

namespace {
// A battle scene loaded without a battle record, stepped until its controller has built the ship.
GameController* LoadBattle(Engine& e, const char* scene) {
    RegisterBattleScenes(e, {});
    if (!e.scenes.LoadSceneNow(scene)) return nullptr;
    GameController* gc = nullptr;
    for (int i = 0; i < 10 && !(gc && gc->ShipPlayer()); ++i) {
        e.Step();
        if (GameObject* go = e.Find("GameController")) gc = go->GetComponent<GameController>();
    }
    return gc && gc->ShipPlayer() ? gc : nullptr;
}

Image* ImageAt(Engine& e, const std::string& path) {
    GameObject* go = e.Find(path);
    return go ? go->GetComponent<Image>() : nullptr;
}

std::string TextAt(Engine& e, const std::string& path) {
    GameObject* go = e.Find(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}

float FillAt(Engine& e, const std::string& path) {
    Image* im = ImageAt(e, path);
    return im ? im->fillAmount : -1.0f;
}

// The segments of one of the player's health bars, in order ("ShieldBar", "ArmorBar", "HullBar").
std::vector<float> Segments(Engine& e, const std::string& root, const std::string& bar) {
    std::vector<float> fills;
    for (int i = 0; i < 4; ++i)
        fills.push_back(FillAt(e, root + "/PlayerHealth/" + bar + "/Segment" + std::to_string(i) + "/Fill"));
    return fills;
}
}  // namespace

// The sandbox and the battle scenes build one interface: the round stick, framed module buttons
// and the read-outs, under their own canvases.
TEST(BattleHud, TheSandboxAndTheBattleScenesShowTheSameInterface) {
    struct Case {
        const char* fight;
        const char* canvas;
        std::function<bool(Engine&)> build;
    };
    const Case cases[] = {
        {"sandbox", "HUD", [](Engine& e) { return BuildSandbox(e, SandboxSettings{}).buttons != nullptr; }},
        {"battle_rim", "BattleInterface", [](Engine& e) { return LoadBattle(e, "battle_rim") != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fight);
        LocalizationManager::Reset();
        Engine e;
        ASSERT_TRUE(c.build(e));
        e.Step();
        const std::string root = c.canvas;
        Image* ring = ImageAt(e, root + "/Joystick");
        Image* knob = ImageAt(e, root + "/Joystick/Handle");
        ASSERT_TRUE(ring && knob);
        EXPECT_EQ(ring->sprite.path, "Sprites/UI/Ring");
        EXPECT_EQ(knob->sprite.path, "Sprites/UI/Circle");
        EXPECT_FALSE(knob->raycastTarget) << "touches land on the stick, not its knob";
        EXPECT_NE(e.Find(root + "/Joystick")->GetComponent<Joystick>(), nullptr);

        GameObject* row = e.Find(root + "/ModuleButtons");
        ModuleButtonsUI* buttons = row ? row->GetComponent<ModuleButtonsUI>() : nullptr;
        ASSERT_TRUE(buttons && !buttons->buttons.empty());
        int bound = 0;
        for (size_t i = 0; i < buttons->buttons.size(); ++i) {
            ActiveModelButton* b = buttons->buttons[i].Get();
            ASSERT_TRUE(b && b->frame) << i;
            EXPECT_EQ(b->frame->sprite.path, "Sprites/UI/ButtonDark") << i;
            EXPECT_EQ(b->frame->type, Image::Type::Sliced) << i;
            if (b->ActiveModel()) {
                ++bound;
                // Every bound module shows a picture: its own or its damage type's.
                EXPECT_FALSE(b->ActiveModel()->iconModule.empty()) << i;
            }
        }
        EXPECT_GT(bound, 0);

        for (const char* bar : {"ShieldBar", "ArmorBar", "HullBar"})
            EXPECT_EQ(Segments(e, root, bar), std::vector<float>(4, 1.0f)) << bar << ": the layers start full";
        const std::string count = TextAt(e, root + "/Readouts/Enemies/Count");
        EXPECT_EQ(count, "3 / 3");
        EXPECT_FALSE(e.Find(root + "/Readouts/Verdict")->activeSelf()) << "no verdict while the fight goes on";
    }
    LocalizationManager::Reset();
}

// In a battle the bars follow the player's damage model and the count the controller's enemies:
// those flying, those queued and the boss, over all the battle has had.
TEST(BattleHud, TheBattleReadoutsFollowTheShipAndTheController) {
    LocalizationManager::Reset();
    Engine e;
    GameController* gc = LoadBattle(e, "battle_rim");
    ASSERT_NE(gc, nullptr);
    auto* hp = dynamic_cast<HpSystem*>(gc->ShipPlayer()->hpSystem.Get());
    ASSERT_NE(hp, nullptr);
    const std::string readouts = "BattleInterface/Readouts";

    // The rim's stand-in fight has three ships, flown one at a time.
    EXPECT_EQ(gc->EnemiesLeft(), 3);
    e.Step();
    EXPECT_EQ(TextAt(e, readouts + "/Enemies/Count"), "3 / 3");

    const int level = hp->levelStats;
    hp->shield = hp->shieldMax.GetStat(level) * 0.25f;
    hp->armor = hp->armorMax.GetStat(level) * 0.5f;
    e.Step();
    // A quarter of the shield fills one of its four segments, half the armour two; a change
    // without a hit (as regeneration makes) shows on the next frame.
    const std::vector<float> shield = Segments(e, "BattleInterface", "ShieldBar");
    EXPECT_NEAR(shield[0], 1.0f, 0.011f);
    EXPECT_NEAR(shield[1], 0.0f, 0.011f);
    EXPECT_EQ(shield[2], 0.0f);
    const std::vector<float> armor = Segments(e, "BattleInterface", "ArmorBar");
    EXPECT_NEAR(armor[1], 1.0f, 0.011f);
    EXPECT_NEAR(armor[2], 0.0f, 0.011f);
    EXPECT_EQ(Segments(e, "BattleInterface", "HullBar"), std::vector<float>(4, 1.0f));

    // One enemy destroyed: two left of the three.
    GameObject* first = nullptr;
    for (int i = 0; i < 1200 && !first; ++i) {
        e.Step();
        for (const auto& h : gc->spawnedEnemy)
            if (h) first = h.Get();
    }
    ASSERT_NE(first, nullptr);
    e.Destroy(first);
    for (int i = 0; i < 5; ++i) e.Step();
    EXPECT_EQ(gc->countEnemyDestroy, 1);
    EXPECT_EQ(gc->EnemiesLeft(), 2);
    EXPECT_EQ(TextAt(e, readouts + "/Enemies/Count"), "2 / 3");
    LocalizationManager::Reset();
}

// The total shown never goes down, whatever the source reports; the banner shows the verdict
// once the source has one, in the current language.
TEST(BattleHud, TheCountKeepsItsTotalAndTheVerdictComesOnce) {
    struct Step {
        FightHud::Tally tally;
        const char* shown;
    };
    const Step steps[] = {
        {{3, 3}, "3 / 3"}, {{2, 3}, "2 / 3"}, {{2, 2}, "2 / 3"}, {{4, 4}, "4 / 4"}, {{0, 0}, "0 / 4"}};
    FightHud hud;
    for (const Step& s : steps) EXPECT_EQ(hud.CountText(s.tally), s.shown);

    LocalizationManager::Reset();
    LocalizationManager::SetLang(LocalizationManager::Language::Eng);
    Engine e;
    SandboxBattle b = BuildSandbox(e, SandboxSettings{});
    e.Step();
    GameObject* banner = e.Find("HUD/Readouts/Verdict");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf());
    for (SpaceAI* ai : b.enemies) e.Destroy(ai->gameObject());
    for (int i = 0; i < 10; ++i) e.Step();
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(TextAt(e, "HUD/Readouts/Verdict/Text"), LocalizationManager::GetText("id_sandbox_win"));
    EXPECT_NE(TextAt(e, "HUD/Readouts/Verdict/Text"), "id_sandbox_win");
    EXPECT_EQ(TextAt(e, "HUD/Readouts/Enemies/Count"), "0 / 3");
    LocalizationManager::Reset();
}

TEST(BattleHud, TheControlsOverlayOpensOnF1BackOrItsButtonAndStartTogglesThePause) {
    LocalizationManager::Reset();
    Engine e;
    ASSERT_NE(BuildSandbox(e, SandboxSettings{}).buttons, nullptr);
    e.Step();
    GameObject* root = e.Find("HUD/ControlsHelp");
    ASSERT_NE(root, nullptr);
    auto* help = root->GetComponent<ControlsHelp>();
    GameObject* panel = e.Find("HUD/ControlsHelp/Panel");
    ASSERT_TRUE(help && panel);
    EXPECT_FALSE(panel->activeSelf()) << "hidden until asked for";
    for (const char* column : {"Keyboard", "Touch", "Gamepad"})
        EXPECT_FALSE(TextAt(e, std::string("HUD/ControlsHelp/Panel/") + column + "/Line1").empty()) << column;

    e.input->PressKey("F1");
    e.Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextAt(e, "HUD/ControlsHelp/Panel/PadStatus"), LocalizationManager::GetText("id_controls_pad_none"));
    e.input->ReleaseKey("F1");
    e.Step();
    Gamepad& pad = e.input->gamepad();
    pad.Connect("Test <pad>");
    e.Step();
    EXPECT_NE(TextAt(e, "HUD/ControlsHelp/Panel/PadStatus").find("Test <pad>"), std::string::npos)
        << "a controller plugged in while the panel shows is named, as it is";
    pad.Press(PadButton::Back);
    e.Step();
    EXPECT_FALSE(panel->activeSelf());
    pad.Release(PadButton::Back);
    e.Step();

    // The help button, tapped.
    auto* rt = e.Find("HUD/ControlsHelp/HelpButton")->GetComponent<RectTransform>();
    const glm::vec2 at = rt->ScreenRect().Center();
    e.input->BeginTouch(3, at);
    e.Step();
    e.input->EndTouch(3, at);
    e.Step();
    EXPECT_TRUE(panel->activeSelf());

    // Start opens the battle's pause and closes it again, as Escape does.
    GameObject* pauseRoot = e.Find("HUD/Pause");
    ASSERT_NE(pauseRoot, nullptr);
    auto* pause = pauseRoot->GetComponent<BlockPause>();
    ASSERT_NE(pause, nullptr);
    pad.Press(PadButton::Start);
    e.Step();
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(e.time.timeScale, 0.0f);
    pad.Release(PadButton::Start);
    e.Step();
    pad.Press(PadButton::Start);
    e.Step();
    EXPECT_FALSE(pause->Paused());
    pad.Release(PadButton::Start);
    e.Step();

    // Unwired, Start says so once.
    help->onPause = nullptr;
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        pad.Press(PadButton::Start);
        e.Step();
        pad.Release(PadButton::Start);
        e.Step();
    }
    EXPECT_EQ(log.Count("onPause is not wired"), 1u);
}
