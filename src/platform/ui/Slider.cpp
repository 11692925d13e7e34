/*
 * Holds a value and displays it by moving the anchors of the fill and the handle. Value changes
 * pass through Set, which limits and stores the value, refreshes the visuals and only then
 * notifies, so listeners see a finished state. Presses and drags reach it through FromPointer,
 * which turns a screen point into a fraction of the track. Awake runs Set without notifying, to
 * fit the initial value to the configured range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void Slider::Awake() {
    Selectable::Awake();
    Set(value_, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let a NaN through, so non-finite input, infinities included, becomes the
    // lower bound.
    v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, because the range or direction may have changed since the
    // last call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float n = normalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        // Example for a reversed slider at 0.25: the fill covers 0.75 to 1 and the handle sits at
        // 0.75.
        f->anchorMin[axis] = reversed ? 1 - n : 0;
        f->anchorMax[axis] = reversed ? 1 : n;
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin[axis] = h->anchorMax[axis] = reversed ? 1 - n : n;
    }
}

void Slider::FromPointer(glm::vec2 screen) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring against that parent puts the
    // handle under the pointer.
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    const UiRect r = area->ScreenRect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float len = r.Size()[axis];
    if (len <= 0) return;
    float n = (screen[axis] - r.Min()[axis]) / len;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    e.useDragThreshold = false;
    FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData& e) {
    // Read this before the base class clears it. A press refused as not interactable, or dropped
    // by OnDisable, then gives no onRelease.
    const bool held = IsPressed();
    Selectable::OnPointerUp(e);
    if (held) onRelease.Invoke(value_);
}
