#include "battle/ActiveModelButton.h"

#include <cstdio>

#include "battle/CooldownCommonUI.h"
#include "battle/PlayerFlightControl.h"
#include "items/ItemText.h"
#include "items/Module.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ActiveModelButton::Init(Module* module) {
    activeModel_ = module;
    if (icon) {
        if (module) icon->SetSprite(Sprite(module->iconModule));
        icon->SetEnabled(true);
    }
    if (module) StartCoroutine(ActivateProcess());
}

void ActiveModelButton::Lock() {
    if (frame) frame->gameObject()->SetActive(false);
    activeModel_.Reset();
}

void ActiveModelButton::Update() {
    const Input& input = *engine().input;
    if (input.GetKeyDown("F")) isActive_ = true;
    if (input.GetKeyUp("F")) isActive_ = false;
}

Routine ActiveModelButton::ActivateProcess() {
    for (;;) {
        Module* module = activeModel_.Get();
        if (isActive_ && module) {
            if (module->shakePower > 0 && !module->isReloading && PlayerFlightControl::instance)
                PlayerFlightControl::instance->ShakeCam(*module);
            const float t = module->Activate();
            if (cooldownCommonUI) cooldownCommonUI->StopPrioritetShowCooldawn();
            if (t > 0) co_await StartCoroutine(CooldownProcess(t));
        }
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
    const std::string recordId = module ? module->moduleInfo.id : std::string();
    float elapsed = 0;
    if (icon) icon->color = Color(0.2f, 0.2f, 0.2f, 0.75f);
    if (cooldownImage) {
        cooldownImage->SetEnabled(true);
        cooldownImage->SetFillAmount(1);
    }
    if (cooldownCommonUI && module) cooldownCommonUI->StartShowCooldawn(ItemText::Get(module->nameModule), recordId);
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
