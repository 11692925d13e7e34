#pragma once
// A push button: a click (press and release over it without a drag) while it is interactable
// fires onClick; one while it is not fires onRefused, for a screen that says why. Listeners bound in the template stay
// when the screen code replaces its run-time listeners (see UiEvent).
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable, public IPointerClickHandler {
    NW_COMPONENT(Button)
public:
    UiEvent<> onClick;
    UiEvent<> onRefused;

    void OnPointerClick(PointerEventData& e) override;
    // Fires onClick as a click would, if the button can be used, and onRefused if not.
    void Press();
};
