/*
 * Keeps two placements for a widget and writes the one that suits the current screen shape onto
 * its RectTransform. Set records the present placement once, then stores the upright one and
 * applies it; after that, enabling and every update apply the choice again, so a change made
 * directly to these fields lasts only until the next Apply.
 */
#include "platform/ui/UprightPose.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {
UprightPose::Pose Read(const RectTransform& r) {
    UprightPose::Pose p;
    p.anchorMin = r.anchorMin;
    p.anchorMax = r.anchorMax;
    p.pivot = r.pivot;
    p.anchoredPosition = r.anchoredPosition;
    p.sizeDelta = r.sizeDelta;
    p.scale = r.transform()->GetLocalScale().x;
    return p;
}
}  // namespace

bool UprightPose::IsUpright(glm::vec2 screen) {
    // A zero width is refused first, since 0 x 0 would pass the ratio test. At 1080 wide the
    // height must reach 1728.
    return screen.x > 0 && screen.y >= screen.x * kUprightAspect;
}

UprightPose* UprightPose::Set(RectTransform& rect, const Pose& upright) {
    auto* pose = rect.gameObject()->GetComponent<UprightPose>();
    if (!pose) {
        // Read before the component exists: adding it to a live widget applies a pose at once.
        const Pose built = Read(rect);
        pose = rect.gameObject()->AddComponent<UprightPose>();
        pose->built = built;
    }
    // A repeated call replaces only this pose; built keeps the first placement.
    pose->upright = upright;
    pose->Apply();
    return pose;
}

UprightPose::Pose UprightPose::At(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at, glm::vec2 size, float scale) {
    Pose p;
    p.anchorMin = p.anchorMax = anchor;
    p.pivot = pivot;
    p.anchoredPosition = at;
    p.sizeDelta = size;
    p.scale = scale;
    return p;
}

void UprightPose::Apply() {
    auto* r = gameObject()->GetComponent<RectTransform>();
    if (!r) return;
    const Pose& p = IsUpright(engine().input->ScreenSize()) ? upright : built;
    r->anchorMin = p.anchorMin;
    r->anchorMax = p.anchorMax;
    r->pivot = p.pivot;
    r->anchoredPosition = p.anchoredPosition;
    r->sizeDelta = p.sizeDelta;
    // Depth scale is kept; x and y both take the pose's single scale.
    const glm::vec3 s = transform()->GetLocalScale();
    transform()->SetLocalScale({p.scale, p.scale, s.z});
}
