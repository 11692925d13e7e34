/*
 * Tracks whether a press is held and picks a tint from that and from whether the widget is usable;
 * Tinting leads from a graphic back to the widget that tints it.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupInteractable(gameObject());
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

const Selectable* Selectable::Tinting(const Graphic& g) {
    for (Transform* t = g.transform(); t; t = t->GetParent())
        for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
            if (s->targetGraphic.Get() == &g && s->enabled()) return s;
    return nullptr;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
