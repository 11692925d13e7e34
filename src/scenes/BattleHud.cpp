#include "scenes/BattleHud.h"

#include "battle/ActiveModelButton.h"
#include "battle/FightHud.h"
#include "battle/ModuleButtonsUI.h"
#include "battle/TurretLock.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace {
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
}  // namespace

namespace BattleHud {
Parts Build(Engine& engine, RectTransform* canvas, int buttonCount) {
    Parts parts;
    parts.stick = BuildStick(engine, canvas);
    parts.buttons = ModuleButtonsUI::Build(engine, canvas, buttonCount);
    FrameButtons(*parts.buttons);
    parts.readouts = FightHud::Build(engine, canvas);
    return parts;
}

void BindModules(ModuleButtonsUI& buttons, const std::vector<Handle<Module>>& modules) {
    for (const auto& m : modules)
        if (auto* w = dynamic_cast<Weapon*>(m.Get()))
            if (w->iconModule.empty())
                w->iconModule = std::string("Sprites/Modules/") + Weapon::DamageTypeName(w->damageType);
    buttons.Init(modules);
}

GameObject* AddLockMark(Engine& engine, TurretLock& lock) {
    GameObject* mark = engine.CreateObject("TargetLock");
    auto* ring = mark->AddComponent<BillboardRenderer>();
    ring->sprite = "Sprites/Indicator/Selected";
    ring->size = 12;
    ring->color = glm::vec4(1.0f, 0.4f, 0.3f, 0.9f);
    mark->SetActive(false);
    lock.targetLock = mark;
    return mark;
}
}  // namespace BattleHud
