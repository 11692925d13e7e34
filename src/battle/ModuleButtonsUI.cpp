/*
 * Creates the module buttons and their cooldown banner in code, then ties them to a ship's
 * modules. Build makes a panel over the whole canvas, the banner first because each button is
 * given a pointer to it, and then the buttons with their icon, cooldown overlay and time text.
 * Init comes afterwards and walks the buttons, binding those that have a module and locking the
 * others.
 */
#include "battle/ModuleButtonsUI.h"

#include <string>

#include "battle/ActiveModelButton.h"
#include "battle/CooldownCommonUI.h"
#include "items/Module.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Anchors and pivots the child at the parent's centre, so with no offset set it sits in the middle
// at the given size.
RectTransform* Child(Engine& engine, const std::string& name, RectTransform* parent, glm::vec2 size) {
    RectTransform* rt = RectTransform::Create(engine, name, parent);
    rt->AnchorAt({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSize(size);
    return rt;
}
}  // namespace

ModuleButtonsUI* ModuleButtonsUI::Build(Engine& engine, RectTransform* canvas, int count) {
    RectTransform* panel = RectTransform::Create(engine, "ModuleButtons", canvas);
    // The panel must cover the canvas, since the banner and buttons are anchored to the panel's
    // edges.
    panel->Stretch();
    auto* ui = panel->gameObject()->AddComponent<ModuleButtonsUI>();

    // The banner: a dark strip under the top edge, invisible until a cooldown starts.
    RectTransform* banner = RectTransform::Create(engine, "CooldownBanner", panel);
    banner->AnchorAt({0.5f, 1.0f}, {0.5f, 1.0f});
    banner->anchoredPosition = {0, -110};
    banner->SetSize({560, 64});
    auto* bannerBack = banner->gameObject()->AddComponent<Image>();
    bannerBack->color = Color(0.06f, 0.05f, 0.16f, 0.85f);
    // The banner is display only; neither its image nor its group may catch touches meant for what
    // lies beneath.
    bannerBack->raycastTarget = false;
    auto* group = banner->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    RectTransform* bannerTextRect = RectTransform::Create(engine, "Text", banner);
    bannerTextRect->Stretch();
    auto* bannerText = bannerTextRect->gameObject()->AddComponent<Text>();
    bannerText->fontSize = 30;
    bannerText->alignment = TextAnchor::MiddleCenter;
    bannerText->color = Color(1.0f, 0.55f, 0.2f, 1);
    auto* banner_ = banner->gameObject()->AddComponent<CooldownCommonUI>();
    banner_->canvasGroup = group;
    banner_->text = bannerText;
    ui->cooldownCommonUI = banner_;

    // Buttons fill rows from the bottom right corner leftwards, then upwards.
    for (int i = 0; i < count; ++i) {
        // Button 4 falls in column 1, row 1. One step is 150 + 24 = 174 units, so its anchored
        // position is (-210, 210) from the bottom right corner.
        const int col = i % kColumns, row = i / kColumns;
        RectTransform* rt = RectTransform::Create(engine, "ModuleButton" + std::to_string(i), panel);
        rt->AnchorAt({1, 0}, {1, 0});
        rt->anchoredPosition = {-(kMargin + static_cast<float>(col) * (kButtonSize + kGap)),
                                kMargin + static_cast<float>(row) * (kButtonSize + kGap)};
        rt->SetSize({kButtonSize, kButtonSize});
        auto* frame = rt->gameObject()->AddComponent<Image>();
        frame->color = Color(0.16f, 0.14f, 0.34f, 0.8f);

        auto* icon =
            Child(engine, "Icon", rt, {kButtonSize * 0.7f, kButtonSize * 0.7f})->gameObject()->AddComponent<Image>();
        // The icon and the cooldown overlay ignore ray casts, so they do not take touches from the
        // frame behind them.
        icon->raycastTarget = false;
        auto* cooldown = Child(engine, "Cooldown", rt, {kButtonSize, kButtonSize})->gameObject()->AddComponent<Image>();
        cooldown->type = Image::Type::Filled;
        cooldown->fillMethod = Image::FillMethod::Radial360;
        cooldown->fillOrigin = 2;
        cooldown->color = Color(0, 0, 0, 0.55f);
        cooldown->raycastTarget = false;
        // Hidden at first, as a new button has no cooldown running.
        cooldown->SetEnabled(false);
        auto* time = Child(engine, "Time", rt, {kButtonSize, kButtonSize})->gameObject()->AddComponent<Text>();
        time->fontSize = 40;
        time->alignment = TextAnchor::MiddleCenter;

        auto* button = rt->gameObject()->AddComponent<ActiveModelButton>();
        button->frame = frame;
        button->icon = icon;
        button->cooldownImage = cooldown;
        button->timeCooldownText = time;
        button->cooldownCommonUI = banner_;
        // Taken before the button is appended, so the slot equals its index in the list.
        button->slot = static_cast<int>(ui->buttons.size());
        ui->buttons.emplace_back(button);
    }
    return ui;
}

void ModuleButtonsUI::Init(const std::vector<Handle<Module>>& activeModules) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // An empty module handle locks its own button and does not shift the later modules.
        // Modules beyond the last button are ignored.
        if (i < activeModules.size() && activeModules[i]) buttons[i]->Init(activeModules[i].Get());
        else buttons[i]->Lock();
    }
}
