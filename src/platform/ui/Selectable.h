#pragma once
// The base of widgets the player operates (buttons, sliders, toggles of scroll views, text
// fields): whether it can be used now, and the tint its target graphic gets while it is pressed
// or cannot be used. The tint is applied when drawing; the graphic's own colour stays as set.
#include "platform/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDisable() override { pressed_ = false; }

    // Usable now: interactable, enabled and active, and no group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The multiplier for the target graphic's colour in the current state.
    Color CurrentTint() const;
    // The selectable whose target graphic is `g`, if any (on g's object or above it).
    static const Selectable* Tinting(const Graphic& g);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Called by the event system when the player presses somewhere else, or here.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    bool pressed_ = false;
};
