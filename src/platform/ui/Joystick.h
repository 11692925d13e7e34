#pragma once
// The on-screen stick: press inside its background and drag; Horizontal and Vertical read the
// handle's offset from the centre in [-1, 1] (the length of the pair never exceeds 1), and go back
// to 0 when the finger lifts. Offsets inside deadZone (a share of the radius) read 0.
#include <glm/vec2.hpp>

#include "platform/Object.h"
#include "platform/ui/PointerEvents.h"

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    NW_COMPONENT(Joystick)
public:
    Handle<RectTransform> handle;  // moved within the background; optional
    float handleRange = 1;         // how far the handle travels, as a share of the radius
    float deadZone = 0;

    bool WantsUpdate() const override { return false; }
    void OnDisable() override { SetValue({0, 0}); }

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    glm::vec2 Direction() const { return value_; }
    bool IsHeld() const { return held_; }
    // Sets the stick as if a finger held it there (scenarios, a bot); clamped to the unit circle.
    void SetValue(glm::vec2 v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    void FromPointer(glm::vec2 screen);
    glm::vec2 value_{0.0f};
    bool held_ = false;
};
