/*
 * Sends clicks and direct calls through the same interactable check.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
    else onRefused.Invoke();
}
