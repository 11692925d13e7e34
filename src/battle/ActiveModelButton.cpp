/*
 * Fingers, keys and controller buttons all set one flag, isActive_, and the routine started by
 * Init polls it once a frame. While the flag is set and a module is bound, the routine activates
 * the module, and a positive result makes it wait out CooldownProcess before it looks at the flag
 * again. The held look runs apart from this, through ShowHeld, and does not wait for a cooldown.
 */
#include "battle/ActiveModelButton.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleLinks.h"
#include "battle/CooldownCommonUI.h"
#include "battle/FlightInputs.h"
#include "battle/PlayerFlightControl.h"
#include "core/LocalizationManager.h"
#include "items/Module.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A module without an icon of its own shows the stock picture of its kind.
std::string IconOf(const Module& module) {
    if (!module.iconModule.empty()) return module.iconModule;
    if (const auto* weapon = dynamic_cast<const Weapon*>(&module))
        return std::string("Sprites/Modules/") + Weapon::DamageTypeName(weapon->damageType);
    return "Sprites/Modules/Engine";
}
}  // namespace

void ActiveModelButton::Init(Module* module) {
    activeModel_ = module;
    if (icon) {
        if (module) icon->SetSprite(Sprite(IconOf(*module)));
        icon->SetEnabled(true);
    }
    // Binding again replaces the module; one routine serves the button.
    StopCoroutine(activateRoutine_);
    activateRoutine_ = {};
    if (module) activateRoutine_ = StartCoroutine(ActivateProcess());
}

void ActiveModelButton::Lock() {
    if (frame) frame->gameObject()->SetActive(false);
    activeModel_.Reset();
    StopCoroutine(activateRoutine_);
    activateRoutine_ = {};
}

void ActiveModelButton::Update() {
    const Input& input = *engine().input;
    // Only presses and releases are read, not the key's state, so a hold begun by OnPointerDown is
    // not cleared on the next frame.
    if (input.GetKeyDown("F")) isActive_ = true;
    if (input.GetKeyUp("F")) isActive_ = false;
    if (const char* key = FlightInputs::ModuleKey(slot)) {
        if (input.GetKeyDown(key)) isActive_ = true;
        if (input.GetKeyUp(key)) isActive_ = false;
    }
    if (auto button = FlightInputs::ModuleButton(slot)) {
        if (input.gamepad().GetButtonDown(*button)) isActive_ = true;
        if (input.gamepad().GetButtonUp(*button)) isActive_ = false;
    }
    // Checked every frame, so the look also drops when Lock clears the module during a hold.
    ShowHeld(isActive_ && activeModel_.Get() != nullptr);
}

void ActiveModelButton::ShowHeld(bool held) {
    // Without this, a second held call would take the shrunken scale for the rest scale: 0.9, then
    // 0.81.
    if (held == shownHeld_) return;
    shownHeld_ = held;
    Image* image = frame.Get();
    if (held) {
        // The rest look is read at the press, so a frame restyled after the build comes back as it was.
        restScale_ = transform()->GetLocalScale();
        transform()->SetLocalScale(restScale_ * heldScale);
        if (image) {
            frameColor_ = image->color;
            // The tint multiplies the colour but can only raise the alpha: 0.3 becomes 1 with the
            // default tint.
            image->color = Color(frameColor_.r * heldTint.r, frameColor_.g * heldTint.g, frameColor_.b * heldTint.b,
                                 std::max(frameColor_.a, heldTint.a));
        }
    } else {
        transform()->SetLocalScale(restScale_);
        if (image) image->color = frameColor_;
    }
}

Routine ActiveModelButton::ActivateProcess() {
    for (;;) {
        Module* module = activeModel_.Get();
        if (isActive_ && module) {
            PlayerFlightControl* flight = BattleLinks::Of(engine()).flightControl.Get();
            // isReloading is read before Activate, so the shake depends on the state before this
            // attempt.
            if (module->shakePower > 0 && !module->isReloading && flight) flight->ShakeCam(*module);
            const float t = module->Activate();
            if (cooldownCommonUI) cooldownCommonUI->StopPrioritetShowCooldawn();
            if (t > 0) co_await StartCoroutine(CooldownProcess(t));
        }
        // Reached on idle passes too; without it the loop would spin forever within one frame.
        co_await NextFrame{};
    }
}

namespace {
std::string OneDecimal(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(seconds));
    return buf;
}
}  // namespace

Routine ActiveModelButton::CooldownProcess(float timeCooldown) {
    Module* module = activeModel_.Get();
    // The id is copied before the first wait, so the banner entry can be closed even if the module
    // is gone by then.
    const std::string recordId = module ? module->moduleInfo.id : std::string();
    float elapsed = 0;
    if (icon) icon->color = Color(0.2f, 0.2f, 0.2f, 0.75f);
    if (cooldownImage) {
        cooldownImage->SetEnabled(true);
        cooldownImage->SetFillAmount(1);
    }
    if (cooldownCommonUI && module)
        cooldownCommonUI->StartShowCooldawn(LocalizationManager::GetText(module->nameModule), recordId);
    // The caller passes only times above 0, so the division is sound. At 0.5 s of a 2 s cooldown
    // the text reads 1.5 and the fill is 0.75.
    while (timeCooldown >= elapsed) {
        if (timeCooldownText) timeCooldownText->SetText(OneDecimal(timeCooldown - elapsed));
        if (cooldownImage) cooldownImage->SetFillAmount(1 - elapsed / timeCooldown);
        elapsed += engine().time.deltaTime;
        co_await NextFrame{};
    }
    if (cooldownCommonUI) cooldownCommonUI->StopShowCooldawn(recordId);
    if (cooldownImage) cooldownImage->SetEnabled(false);
    if (icon) icon->color = Color::White();
    if (timeCooldownText) timeCooldownText->SetText("");
}
