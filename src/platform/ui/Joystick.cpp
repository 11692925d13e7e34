/*
 * Pointer positions become a stick value through FromPointer and SetValue; SetValue stores the
 * value and moves the handle to match.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void Joystick::SetValue(glm::vec2 v) {
    // A NaN or infinite component would otherwise end up stored as NaN.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = glm::vec2(0.0f);
    const float len = glm::length(v);
    if (len > 1) v /= len;
    if (len <= deadZone) v = glm::vec2(0.0f);
    value_ = v;
    if (RectTransform* h = handle.Get()) {
        RectTransform* bg = gameObject()->GetComponent<RectTransform>();
        const glm::vec2 radius = bg ? bg->RectSize() * 0.5f : glm::vec2(0.0f);
        h->anchoredPosition = value_ * radius * handleRange;
    }
}

void Joystick::FromPointer(glm::vec2 screen) {
    RectTransform* bg = gameObject()->GetComponent<RectTransform>();
    if (!bg) return;
    const UiRect r = bg->ScreenRect();
    const glm::vec2 radius = r.Size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    // Dividing by the radius makes the edge 1: 30 pixels right of the centre with radius 60 gives
    // x = 0.5.
    SetValue((screen - r.Center()) / radius);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    held_ = true;
    e.useDragThreshold = false;
    FromPointer(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    FromPointer(e.position);
}

void Joystick::OnPointerUp(PointerEventData&) {
    held_ = false;
    // Going through SetValue recentres the handle as well.
    SetValue({0, 0});
}
