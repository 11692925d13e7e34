/*
 * Lays out widgets by recursion: Compute asks the nearest RectTransform above for its rectangle
 * and pixel scale, then derives its own from anchors, pivot, offset and size. An enabled root
 * canvas ends the recursion with the screen itself. No result is cached, so each query walks the
 * ancestors again and sees changed fields at once. The setters work backwards, turning a wanted
 * pixel position or size into anchoredPosition or sizeDelta.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

RectTransform* RectTransform::Create(Engine& engine, const std::string& name, Transform* parent) {
    GameObject* go = engine.CreateObject(name, parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(Engine& engine, const std::string& name, RectTransform* parent) {
    return Create(engine, name, parent ? parent->transform() : nullptr);
}

RectTransform* RectTransform::Create(Scene& scene, const std::string& name, RectTransform* parent) {
    GameObject* go = scene.CreateObject(name, parent ? parent->transform() : nullptr);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    for (Transform* t = transform()->GetParent(); t; t = t->GetParent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

void RectTransform::Compute(UiRect& rect, glm::vec2& scale) const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->IsRootCanvas()) {
        glm::vec2 screen = canvas->ScreenSize();
        rect = {0, 0, screen.x, screen.y};
        scale = glm::vec2(canvas->ScaleFactor());
        return;
    }
    UiRect parent;
    glm::vec2 parentScale(1.0f);
    if (RectTransform* p = ParentRect()) p->Compute(parent, parentScale);
    const glm::vec3 ls = transform()->GetLocalScale();
    const glm::vec2 aMin = parent.Min() + parent.Size() * anchorMin;
    const glm::vec2 aMax = parent.Min() + parent.Size() * anchorMax;
    // Anchors scale with the parent's pixels, while offset and size are units times parentScale.
    // Example on one axis: parent 0 to 200 px at scale 2, anchors and pivot 0.5, offset 10,
    // sizeDelta 50 give a pivot at 100 + 20 = 120, a size of 100 and a low edge at 70.
    const glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition * parentScale;
    glm::vec2 size = (aMax - aMin) + sizeDelta * parentScale;
    size *= glm::vec2(ls.x, ls.y);
    // The local scale is already in size but not in pivotPos, so scaling grows the widget around a
    // fixed pivot.
    const glm::vec2 min = pivotPos - size * pivot;
    rect = {min.x, min.y, size.x, size.y};
    scale = parentScale * glm::vec2(ls.x, ls.y);
}

UiRect RectTransform::ScreenRect() const {
    UiRect r;
    glm::vec2 s;
    Compute(r, s);
    return r;
}

glm::vec2 RectTransform::PixelScale() const {
    UiRect r;
    glm::vec2 s;
    Compute(r, s);
    return s;
}

glm::vec2 RectTransform::RectSize() const {
    UiRect r;
    glm::vec2 s;
    Compute(r, s);
    // An axis scaled to zero reports size 0 instead of dividing by zero.
    return {s.x != 0 ? r.width / s.x : 0.0f, s.y != 0 ? r.height / s.y : 0.0f};
}

void RectTransform::SetScreenPosition(glm::vec2 pixel) {
    UiRect r;
    glm::vec2 s;
    Compute(r, s);
    MovePivot(r, s, pixel);
}

void RectTransform::SetScreenPosition(glm::vec2 pixel, glm::vec2 units) {
    UiRect r;
    glm::vec2 s;
    Compute(r, s);
    MovePivot(r, s, pixel + units * s);
}

void RectTransform::MovePivot(const UiRect& r, glm::vec2 s, glm::vec2 pixel) {
    const glm::vec2 now = r.Min() + r.Size() * pivot;
    const glm::vec3 ls = transform()->GetLocalScale();
    // The offset is in the parent's units: undo this object's own scale.
    glm::vec2 parentScale(ls.x != 0 ? s.x / ls.x : s.x, ls.y != 0 ? s.y / ls.y : s.y);
    // Under a parent scale of zero no offset could move the pivot, so that axis keeps its value.
    if (parentScale.x != 0) anchoredPosition.x += (pixel.x - now.x) / parentScale.x;
    if (parentScale.y != 0) anchoredPosition.y += (pixel.y - now.y) / parentScale.y;
}

void RectTransform::SetSizeOnAxis(int axis, float units) {
    // sizeDelta adds to the anchors' span, so measure that span in the parent's units first.
    UiRect parent;
    glm::vec2 parentScale(1.0f);
    if (RectTransform* p = ParentRect()) p->Compute(parent, parentScale);
    const float span = parent.Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    // Example: a parent 200 px wide at scale 2 with anchors 0 to 1 spans 100 units, so asking for
    // 80 units stores a sizeDelta of -20.
    sizeDelta[axis] = units - (parentScale[axis] != 0 ? span / parentScale[axis] : 0.0f);
}

void RectTransform::SetSize(glm::vec2 units) {
    SetSizeOnAxis(0, units.x);
    SetSizeOnAxis(1, units.y);
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

void RectTransform::AnchorAt(glm::vec2 anchor, glm::vec2 pivotPoint) {
    // With both anchors at one point their span is zero, so sizeDelta, left as it was, becomes the
    // whole size.
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
}
