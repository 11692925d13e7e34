#include "scenes/BattleHud.h"

#include <string>
#include <vector>

#include "battle/ActiveModelButton.h"
#include "battle/ControlsHelp.h"
#include "battle/FightHud.h"
#include "battle/HpSystem.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "battle/TurretLock.h"
#include "battle_ui/BlockPause.h"
#include "battle_ui/DamageNumbers.h"
#include "battle_ui/HpSystemEnemyUI.h"
#include "battle_ui/HpSystemPlayerUI.h"
#include "battle_ui/ShipUI.h"
#include "battle_ui/SpeedShipUI.h"
#include "battle_ui/TargetIndicators.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/Manager.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/MenuStyle.h"
#include "scenes/SceneDamageReport.h"

namespace {
// Segments of each health bar: a quarter of the layer each, readable at a glance.
constexpr int kHealthSegments = 4;

Joystick* BuildStick(Engine& engine, RectTransform* canvas) {
    RectTransform* bg = RectTransform::Create(engine, "Joystick", canvas);
    bg->AnchorAt({0, 0}, {0, 0});
    bg->anchoredPosition = {48, 48};
    bg->sizeDelta = {240, 240};
    auto* ring = bg->gameObject()->AddComponent<Image>();
    ring->SetSprite(Sprite("Sprites/UI/Ring", {64, 64}));
    ring->color = {0.6f, 0.75f, 1.0f, 0.55f};
    RectTransform* knob = RectTransform::Create(engine, "Handle", bg);
    knob->sizeDelta = {100, 100};
    auto* ball = knob->gameObject()->AddComponent<Image>();
    ball->SetSprite(Sprite("Sprites/UI/Circle", {64, 64}));
    ball->color = {0.75f, 0.85f, 1.0f, 0.7f};
    ball->raycastTarget = false;
    auto* stick = bg->gameObject()->AddComponent<Joystick>();
    stick->handle = knob;
    stick->deadZone = 0.05f;
    return stick;
}

// The buttons' plain backgrounds become framed panels.
void FrameButtons(ModuleButtonsUI& buttons) {
    for (auto& h : buttons.buttons)
        if (ActiveModelButton* button = h.Get())
            if (Image* frame = button->frame.Get()) {
                frame->SetSprite(Sprite("Sprites/UI/ButtonDark", {64, 64}, glm::vec4(16.0f)));
                frame->type = Image::Type::Sliced;
                frame->color = Color(1, 1, 1, 0.9f);
            }
}
// Each column: its heading's text id, then one text id per line.
struct HelpColumn {
    const char* name;
    std::vector<const char*> ids;
};

ControlsHelp* BuildControlsHelp(Engine& engine, RectTransform* canvas) {
    UiBuilder ui(engine.ActiveScene());
    RectTransform* root = ui.Fill(canvas, "ControlsHelp");
    auto* help = root->gameObject()->AddComponent<ControlsHelp>();
    // It opens over the pause screen too, whose buttons would show through its lines. The "?"
    // button stays on top to close it, so the panel keeps left of the button column (the pause
    // and help buttons, 96 units from the right edge) and is centred in the room that leaves.
    constexpr float kColumn = 350, kGap = 8, kPanelWidth = 3 * kColumn + 2 * kGap + 24;
    constexpr float kButtonColumn = 96;
    Image* panel = MenuStyle::Panel(ui, root, "Panel", {0.5f, 0.5f}, {-kButtonColumn / 2, 0}, {kPanelWidth, 620},
                                    MenuStyle::kWindowPanel);
    auto* rt = panel->gameObject()->GetComponent<RectTransform>();
    MenuStyle::LocalLabel(ui, rt, "Title", {0.5f, 1}, {0, -44}, {1000, 56}, "id_controls_title", 40,
                          TextAnchor::MiddleCenter, MenuStyle::kGold);
    const HelpColumn columns[] = {
        {"Keyboard",
         {"id_controls_keyboard", "id_controls_kb_steer", "id_controls_kb_throttle", "id_controls_kb_dodge",
          "id_controls_kb_modules", "id_controls_kb_all", "id_controls_kb_pause", "id_controls_kb_help"}},
        {"Touch",
         {"id_controls_touch", "id_controls_touch_steer", "id_controls_touch_throttle", "id_controls_touch_dodge",
          "id_controls_touch_modules", "id_controls_touch_help"}},
        {"Gamepad",
         {"id_controls_pad", "id_controls_pad_steer", "id_controls_pad_look", "id_controls_pad_throttle",
          "id_controls_pad_dodge", "id_controls_pad_modules", "id_controls_pad_pause", "id_controls_pad_help"}},
    };
    constexpr float kLine = 50;
    for (int c = 0; c < 3; ++c) {
        const HelpColumn& col = columns[c];
        RectTransform* box =
            ui.Rect(rt, col.name, {0.5f, 1}, {(static_cast<float>(c) - 1) * (kColumn + kGap), -250}, {kColumn, 300});
        for (size_t i = 0; i < col.ids.size(); ++i) {
            const bool heading = i == 0;
            MenuStyle::LocalLabel(ui, box, heading ? "Heading" : "Line" + std::to_string(i), {0.5f, 1},
                                  {0, -static_cast<float>(i) * kLine - 40}, {kColumn, kLine}, col.ids[i],
                                  heading ? 30 : 22, TextAnchor::MiddleCenter,
                                  heading ? MenuStyle::kCyan : MenuStyle::kText);
        }
    }
    Text* status =
        ui.Label(rt, "PadStatus", {0.5f, 0}, {0, 78}, {1000, 40}, "", 24, TextAnchor::MiddleCenter, MenuStyle::kDim);
    MenuStyle::LocalLabel(ui, rt, "Close", {0.5f, 0}, {0, 34}, {1000, 40}, "id_controls_close", 22,
                          TextAnchor::MiddleCenter, MenuStyle::kDim);
    // Made after the panel, so it stays on top of it and closes it too.
    Button* button = MenuStyle::MakeButton(ui, root, "HelpButton", {1, 1}, {-60, -176}, {72, 72}, "", false, 40);
    MenuStyle::Caption(button)->SetText("?");
    button->onClick.Bind<ControlsHelp>(help, &ControlsHelp::Toggle);

    help->panel = panel->gameObject();
    help->padStatus = status;
    panel->gameObject()->SetActive(false);
    return help;
}

// On a phone held upright the battle is flown with both thumbs at the bottom of a tall screen:
// the stick and the module buttons grow to thumb size in the two bottom corners, the speed
// bar stands over the stick, and the read-outs along the top stack (the ship's health, then the
// locked enemy's panel under it) rather than sharing one row. The pause and help buttons keep
// their corner as built.
void PoseUpright(const BattleHud::Parts& parts, RectTransform* canvas) {
    constexpr float kStick = 1.5f, kButtons = 1.4f, kReadouts = 1.5f;
    auto rectOf = [](Component* c) { return c ? c->gameObject()->GetComponent<RectTransform>() : nullptr; };
    if (RectTransform* r = rectOf(parts.stick))
        UprightPose::Set(*r, UprightPose::At({0, 0}, {0, 0}, {40, 40}, r->sizeDelta, kStick));
    // A held module button scales itself from its rest scale, so the upright scale goes on the
    // panel that holds the buttons. The panel spans the canvas, grown from its bottom right
    // corner, so the buttons keep that corner.
    if (RectTransform* panel = rectOf(parts.buttons)) {
        UprightPose::Pose grown;
        grown.anchorMin = {0, 0};
        grown.anchorMax = {1, 1};
        grown.pivot = {1, 0};
        grown.sizeDelta = {0, 0};
        grown.scale = kButtons;
        UprightPose::Set(*panel, grown);
        // The cooldown banner is in the grown panel: the point (1 - 1/2s, 1/s) of it is the
        // middle of the screen's top edge at any height, and the banner hangs under the
        // enemy's panel from there.
        if (Transform* t = panel->transform()->Find("CooldownBanner"))
            if (auto* banner = t->gameObject()->GetComponent<RectTransform>())
                UprightPose::Set(*banner, UprightPose::At({1 - 0.5f / kButtons, 1 / kButtons}, {0.5f, 0.5f},
                                                          {0, -420 / kButtons}, banner->sizeDelta, 1));
    }
    if (ShipUI* ship = parts.ship) {
        if (RectTransform* r = rectOf(ship->hpSystemUI.Get()))
            UprightPose::Set(*r, UprightPose::At({0, 1}, {0, 1}, {24, -24}, r->sizeDelta, kReadouts));
        if (RectTransform* r = rectOf(ship->HpSystemEnemyUI.Get()))
            UprightPose::Set(*r, UprightPose::At({0.5f, 1}, {0.5f, 1}, {0, -200}, r->sizeDelta, kReadouts));
        if (RectTransform* r = rectOf(ship->speedUI.Get()))
            UprightPose::Set(*r, UprightPose::At({0, 0}, {0, 0}, {40, 440}, r->sizeDelta, kReadouts));
    }
    // The enemy count stays left of the pause button under it.
    if (Transform* t = canvas->transform()->Find("Readouts/Enemies"))
        if (auto* r = t->gameObject()->GetComponent<RectTransform>())
            UprightPose::Set(*r, UprightPose::At({1, 1}, {1, 1}, {-110, -24}, r->sizeDelta, kReadouts));
    if (Transform* t = canvas->transform()->Find("Readouts/Verdict"))
        if (auto* r = t->gameObject()->GetComponent<RectTransform>())
            UprightPose::Set(*r, UprightPose::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, r->sizeDelta, kReadouts));
}

// Everything the markers keep clear of: the widgets a ring or an arrow would sit on.
void KeepMarkersOffPanels(const BattleHud::Parts& parts, RectTransform* canvas) {
    TargetIndicators* marks = parts.indicators;
    if (!marks) return;
    auto add = [marks](Component* c) {
        if (!c) return;
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) marks->panels.emplace_back(rt);
    };
    if (ShipUI* ship = parts.ship) {
        add(ship->hpSystemUI.Get());
        // The panel itself, not its holder: it only counts while a lock has it open.
        if (HpSystemEnemyUI* enemy = ship->HpSystemEnemyUI.Get())
            if (GameObject* panel = enemy->ui.Get()) add(panel->GetComponent<RectTransform>());
        add(ship->speedUI.Get());
    }
    add(parts.stick);
    if (parts.buttons)
        for (auto& button : parts.buttons->buttons) add(button.Get());
    for (const char* path : {"Readouts/Enemies", "Pause/PauseButton", "ControlsHelp/HelpButton"})
        if (Transform* t = canvas->transform()->Find(path)) add(t->gameObject()->GetComponent<RectTransform>());
        else Log::Error(std::string("battle interface: no ") + path + " for the markers to keep clear of");
}
}  // namespace

namespace BattleHud {
Parts Build(Engine& engine, RectTransform* canvas, int buttonCount) {
    Parts parts;
    parts.indicators = TargetIndicators::Build(engine, canvas);
    parts.numbers = DamageNumbers::Build(engine, canvas);
    parts.stick = BuildStick(engine, canvas);
    parts.buttons = ModuleButtonsUI::Build(engine, canvas, buttonCount);
    FrameButtons(*parts.buttons);

    auto* ship = canvas->gameObject()->AddComponent<ShipUI>();
    ship->ui = canvas->gameObject();
    ship->activeModelButtons = parts.buttons->buttons;
    ship->hpSystemUI = HpSystemPlayerUI::Build(engine, canvas, kHealthSegments);
    ship->HpSystemEnemyUI = HpSystemEnemyUI::Build(engine, canvas);
    ship->speedUI = SpeedShipUI::Build(engine, canvas);
    parts.ship = ship;

    parts.readouts = FightHud::Build(engine, canvas);
    parts.pause = BlockPause::Build(engine, canvas);
    parts.help = BuildControlsHelp(engine, canvas);
    // The controller's Start does what Escape does: opens the pause, or closes it.
    Handle<BlockPause> pause = parts.pause;
    parts.help->onPause = [pause] {
        if (BlockPause* p = pause.Get()) {
            if (p->Paused()) p->DeactivatePause();
            else p->ActivatePause();
        }
    };
    PoseUpright(parts, canvas);
    KeepMarkersOffPanels(parts, canvas);
    return parts;
}

void WireLock(TurretLock& lock, const Parts& parts) {
    Handle<TargetIndicators> marks = parts.indicators;
    // The lock names the markers' layer and template, as the enemies' markers are made from them.
    if (TargetIndicators* m = marks.Get()) {
        m->lock = &lock;
        lock.indicatorCanvas = m->gameObject();
        if (m->indicatorPrefab) lock.indicatorPrefab = m->indicatorPrefab->gameObject();
    }
    lock.reportIndicator = [marks](Transform& enemy, bool onScreen) {
        if (TargetIndicators* m = marks.Get()) m->Report(enemy, onScreen);
    };
    lock.selectIndicator = [marks](Transform& enemy, bool selected) {
        if (TargetIndicators* m = marks.Get()) m->Select(enemy, selected);
    };
    Handle<HpSystemEnemyUI> panel = parts.ship ? parts.ship->HpSystemEnemyUI : Handle<HpSystemEnemyUI>();
    if (HpSystemEnemyUI* p = panel.Get()) p->opener = Handle<Component>(&lock);
    lock.openEnemyPanel = [panel](HpSystem& enemy, const std::string& name) {
        if (HpSystemEnemyUI* p = panel.Get()) p->InitSystem(enemy, name);
    };
    lock.closeEnemyPanel = [panel] {
        if (HpSystemEnemyUI* p = panel.Get()) p->CloseSystem();
    };
}

void BindShip(ShipUI& ui, const std::vector<Handle<Module>>& modules, HpSystem& hp, PlayerFlightControl& flight) {
    for (const auto& m : modules)
        if (auto* w = dynamic_cast<Weapon*>(m.Get()))
            if (w->iconModule.empty())
                w->iconModule = std::string("Sprites/Modules/") + Weapon::DamageTypeName(w->damageType);
    ui.Init(modules, hp);
    if (SpeedShipUI* speed = ui.speedUI.Get()) speed->Init(flight);
}

void WireNumbers(SceneDamageReport& report, const Parts& parts) {
    Handle<DamageNumbers> numbers = parts.numbers;
    report.showDamageNumber = [numbers](HpSystem& target, float damage, bool isCrit, Weapon::DamageType type) {
        if (DamageNumbers* n = numbers.Get()) n->Show(target, damage, isCrit, type);
    };
}

void WireExit(BlockPause& pause, Engine& engine) {
    pause.exitToHome = [&engine] {
        if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
        Manager* m = Manager::instance;
        ManagerScenes* scenes = m ? m->managerScenes.Get() : nullptr;
        if (!scenes) {
            Log::Error("battle: no scene switcher to go home");
            return;
        }
        scenes->StartCoroutine(scenes->LoadProcess(1));
    };
}

}  // namespace BattleHud
