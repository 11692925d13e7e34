/*
 * Keeps a window's default control and its count of openings in a component on the window's root,
 * which SetDefault adds when it is missing.
 */
#include "platform/ui/FocusScope.h"

void FocusScope::SetDefault(GameObject* window, GameObject* control) {
    if (!window || !control) return;
    FocusScope* scope = window->GetComponent<FocusScope>();
    if (!scope) scope = window->AddComponent<FocusScope>();
    // A later call replaces the default and leaves the count alone.
    scope->defaultControl = control;
}

void FocusScope::Opened(GameObject* window) {
    if (FocusScope* scope = window ? window->GetComponent<FocusScope>() : nullptr) ++scope->openings;
}

GameObject* FocusScope::DefaultOf(const GameObject* window) {
    const FocusScope* scope = window ? window->GetComponent<FocusScope>() : nullptr;
    return scope ? scope->defaultControl.Get() : nullptr;
}
