/*
 * Fades a canvas group in on enable and out on CloseApha, killing the previous fade first so that
 * two never drive the same alpha.
 */
#include "battle_ui/AlphaUI.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTween.h"

void AlphaUI::OnEnable() {
    CanvasGroup* group = canvasGroupApha.Get();
    if (!group) return;
    fade_.Kill();
    fade_ = UiTween::Alpha(*group, 1, fadeSeconds);
    fade_.SetUpdate(true);
}

void AlphaUI::CloseApha() {
    CanvasGroup* group = canvasGroupApha.Get();
    if (!group) {
        // Without a group there is nothing to fade, so the panel is hidden at once.
        if (GameObject* panel = uiApha.Get()) panel->SetActive(false);
        return;
    }
    fade_.Kill();
    Handle<GameObject> panel = uiApha;
    fade_ = UiTween::Alpha(*group, 0, fadeSeconds);
    fade_.SetUpdate(true).OnComplete([panel] {
        if (GameObject* go = panel.Get()) go->SetActive(false);
    });
}
