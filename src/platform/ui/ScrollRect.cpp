/*
 * Moves a content rectangle behind a view, working in screen pixels. The drag handlers move the
 * content directly and keep a smoothed velocity; LateUpdate uses that velocity to coast, or
 * springs the content back, while no drag is active. Both consult BoundsOffset for the way back
 * into the bounds, and movement goes through MoveContent, which drops disabled axes. LateUpdate
 * ends by comparing the normalized position with the last one, so several moves in a frame give at
 * most one onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

UiRect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v->ScreenRect();
    RectTransform* own = gameObject()->GetComponent<RectTransform>();
    return own ? own->ScreenRect() : UiRect{};
}

glm::vec2 ScrollRect::BoundsOffset() const {
    RectTransform* c = content.Get();
    if (!c) return glm::vec2(0.0f);
    const UiRect view = ViewRect();
    UiRect cr = c->ScreenRect();
    glm::vec2 off(0.0f);
    for (int a = 0; a < 2; ++a) {
        float lo = cr.Min()[a], hi = cr.Max()[a];
        const float vlo = view.Min()[a], vhi = view.Max()[a];
        // Content smaller than the view is held at its pivot's end of the view.
        if (hi - lo < vhi - vlo) {
            // Pad the short content to the view's size, shared out by the pivot. Example: view 0
            // to 100, content 0 to 60, pivot 1 gives -40 to 60, so the offset is 40 and the
            // content ends flush at 100.
            const float extra = (vhi - vlo) - (hi - lo);
            lo -= extra * c->pivot[a];
            hi += extra * (1 - c->pivot[a]);
        }
        if (lo > vlo) off[a] = vlo - lo;
        else if (hi < vhi) off[a] = vhi - hi;
    }
    if (!horizontal) off.x = 0;
    if (!vertical) off.y = 0;
    return off;
}

void ScrollRect::ScrollIntoView(const UiRect& r) {
    const UiRect view = ViewRect();
    glm::vec2 move(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float lo = r.Min()[a], hi = r.Max()[a], vlo = view.Min()[a], vhi = view.Max()[a];
        const bool showHigh = a == 1;  // y grows upwards: the top end is the high one
        if (hi - lo > vhi - vlo) move[a] = showHigh ? vhi - hi : vlo - lo;
        else if (lo < vlo) move[a] = vlo - lo;
        else if (hi > vhi) move[a] = vhi - hi;
    }
    // Left-over velocity would carry the content away from the requested spot on the next frames.
    StopMovement();
    MoveContent(move);
}

void ScrollRect::MoveContent(glm::vec2 px) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) px.x = 0;
    if (!vertical) px.y = 0;
    if (px == glm::vec2(0.0f)) return;
    UiRect r = c->ScreenRect();
    c->SetScreenPosition(r.Min() + r.Size() * c->pivot + px);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.Get();
    if (!c) return glm::vec2(0.0f);
    const UiRect view = ViewRect(), cr = c->ScreenRect();
    glm::vec2 n(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = cr.Size()[a] - view.Size()[a];
        // Content that fits has no range to divide by, so it reports one end or the other.
        if (range <= 1e-4f) n[a] = view.Min()[a] > cr.Min()[a] ? 1.0f : 0.0f;
        else n[a] = (view.Min()[a] - cr.Min()[a]) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = ViewRect(), cr = c->ScreenRect();
    glm::vec2 move(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = cr.Size()[a] - view.Size()[a];
        if (range <= 0) continue;
        // The inverse of normalizedPosition. Example: view 0 to 100 and content 300 long leave a
        // range of 200, so 0.25 puts the content's low edge at -50.
        const float wantMin = view.Min()[a] - std::clamp(n[a], 0.0f, 1.0f) * range;
        move[a] = wantMin - cr.Min()[a];
    }
    MoveContent(move);
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    glm::vec2 move = e.delta;
    if (movementType == MovementType::Elastic) {
        // Past the bounds every pixel of finger movement moves the content less.
        const glm::vec2 before = BoundsOffset();
        const UiRect view = ViewRect();
        for (int a = 0; a < 2; ++a)
            if (before[a] != 0 && (move[a] * before[a] < 0)) {
                const float over = std::abs(before[a]);
                const float size = std::max(1.0f, view.Size()[a]);
                move[a] *= size / (size + over * 3);
            }
    }
    MoveContent(move);
    if (movementType == MovementType::Clamped) MoveContent(BoundsOffset());
    const float dt = engine().time.unscaledDeltaTime;
    // Averaging with the previous value evens out jumpy pointer input. It uses the raw pointer
    // delta, not the damped move, and a frame of zero length is skipped because it would divide by
    // zero.
    if (dt > 0) velocity_ = glm::mix(velocity_, e.delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = engine().time.unscaledDeltaTime;
    if (!dragging_ && dt > 0) {
        const glm::vec2 off = BoundsOffset();
        glm::vec2 move(0.0f);
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && off[a] != 0) {
                // Spring back: close most of the gap within `elasticity` seconds.
                const float k = 1 - std::exp(-dt * 4.0f / std::max(0.01f, elasticity));
                // The last half pixel is closed in one step, since the exponential alone only
                // approaches the bounds.
                move[a] = std::abs(off[a]) < 0.5f ? off[a] : off[a] * k;
                velocity_[a] = 0;
            } else if (inertia) {
                // Raising the rate to dt gives the same decay at different frame rates: with
                // 0.135, a speed of 1000 px/s is 135 after one second. Below 1 px/s the coasting
                // ends.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                move[a] = velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        MoveContent(move);
        if (movementType == MovementType::Clamped) {
            const glm::vec2 off2 = BoundsOffset();
            // Reaching an edge stops the coasting on that axis only; the other keeps its speed.
            if (off2.x != 0) velocity_.x = 0;
            if (off2.y != 0) velocity_.y = 0;
            MoveContent(off2);
        }
    }
    const glm::vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        // The initial -1, -1 means nothing was recorded yet, so the first layout is stored without
        // an event.
        const bool first = lastNormalized_ == glm::vec2(-1.0f);
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}
