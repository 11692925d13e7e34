/*
 * Keeps the banner pulsing by two fades that start each other: ShowCooldawn raises the alpha to 1,
 * then HideCooldawn(false) lowers it to 0.2 and calls ShowCooldawn again, half a second each way.
 * The running fade is held in `tween_`, and killing it breaks the chain.
 */
#include "battle/CooldownCommonUI.h"

#include "core/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

void CooldownCommonUI::StartShowCooldawn(const std::string& nameModule, const std::string& idSup) {
    if (text) text->SetText(nameModule + " " + LocalizationManager::GetText("id_cooldown"));
    idSup_ = idSup;
    ShowCooldawn();
}

void CooldownCommonUI::StopShowCooldawn(const std::string& idSup) {
    // A module whose cooldown ends late must not hide the banner of another that has since taken
    // it over.
    if (idSup == idSup_) StopPrioritetShowCooldawn();
}

void CooldownCommonUI::StopPrioritetShowCooldawn() {
    tween_.Kill(false);
    HideCooldawn(true);
}

TweenHandle CooldownCommonUI::FadeTo(float alpha, float seconds) {
    Handle<CanvasGroup> group = canvasGroup;
    if (!group) return {};
    return engine()
        .tweens
        .To([group] { return group ? group->alpha : 0.0f; },
            [group](float a) {
                if (group) group->alpha = a;
            },
            alpha, seconds)
        .SetTarget(group.Get());
}

void CooldownCommonUI::ShowCooldawn() {
    // Only one pulse chain may run: a second one could never be stopped.
    tween_.Kill(false);
    // The callback holds a handle, not `this`, because the component may be gone when the fade
    // completes.
    Handle<CooldownCommonUI> self(this);
    tween_ = FadeTo(1, 0.5f).OnComplete([self] {
        if (self) self->HideCooldawn(false);
    });
}

void CooldownCommonUI::HideCooldawn(bool isEnd) {
    if (isEnd) {
        FadeTo(0, 0.3f);
        return;
    }
    tween_.Kill(false);
    Handle<CooldownCommonUI> self(this);
    tween_ = FadeTo(0.2f, 0.5f).OnComplete([self] {
        if (self) self->ShowCooldawn();
    });
}

void CooldownCommonUI::OnDestroy() {
    tween_.Kill(false);
}
