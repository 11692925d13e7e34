/*
 * Recomputes a panel's scale when it is enabled and on late updates: Apply multiplies the chosen
 * interface scale by UprightScale, and Fit cuts the product to the room in the parent. The result
 * is written as an absolute local scale, so repeated runs do not compound.
 */
#include "platform/ui/InterfaceScaled.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOptions.h"

namespace {
constexpr float kUprightMost = 16.0f / 9.0f;
}

float InterfaceScaled::UprightScale(glm::vec2 screen) {
    // 1080 x 1920 gives 1.78; 1080 x 2400 would give 2.22 and is capped at 1.78. The negated test
    // also catches a NaN width.
    if (!(screen.x > 0) || screen.y <= screen.x) return 1.0f;
    return std::min(screen.y / screen.x, kUprightMost);
}

float InterfaceScaled::Fit(float wanted) const {
    const auto* self = gameObject()->GetComponent<RectTransform>();
    const RectTransform* parentRect = self ? self->ParentRect() : nullptr;
    if (!parentRect) return 1.0f;
    const UiRect parent = parentRect->ScreenRect();
    const glm::vec2 ps = parentRect->PixelScale();
    // Where the pivot sits and how large the panel is at scale 1, in pixels: neither depends on
    // the panel's own scale.
    const glm::vec2 aMin = parent.Min() + parent.Size() * self->anchorMin;
    const glm::vec2 aMax = parent.Min() + parent.Size() * self->anchorMax;
    const glm::vec2 pivotAt = aMin + (aMax - aMin) * self->pivot + self->anchoredPosition * ps;
    const glm::vec2 size = (aMax - aMin) + self->sizeDelta * ps;
    // The upper bound includes the upright factor because the wanted scale already carries it.
    float k = std::clamp(wanted, UiOptions::kMinScale, UiOptions::kMaxScale * kUprightMost);
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = parent.Min()[axis] + margin * ps[axis];
        const float hi = parent.Max()[axis] - margin * ps[axis];
        const float below = size[axis] * self->pivot[axis];
        const float above = size[axis] * (1.0f - self->pivot[axis]);
        // The panel grows about its pivot, so each side sets its own limit: 492 pixels of room for
        // 200 pixels of panel allow 2.46. A side with no panel beyond the pivot sets none.
        if (below > 0) k = std::min(k, (pivotAt[axis] - lo) / below);
        if (above > 0) k = std::min(k, (hi - pivotAt[axis]) / above);
    }
    // A panel that does not fit even at 1 keeps its built size.
    return std::max(k, 1.0f);
}

void InterfaceScaled::Apply() {
    const float chosen =
        std::clamp(engine().Service<UiOptions>().interfaceScale, UiOptions::kMinScale, UiOptions::kMaxScale);
    const float k = Fit(chosen * UprightScale(engine().input->ScreenSize()));
    const glm::vec3 s = transform()->GetLocalScale();
    transform()->SetLocalScale({k, k, s.z});
}
