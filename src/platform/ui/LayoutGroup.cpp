/*
 * Gives the concrete groups their shared steps: listing the children, measuring the inner area,
 * placing a child and resizing the group. Enabled groups are listed by raw pointer in the engine's
 * UiRegistry, so a group must leave that list before it is gone.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"

LayoutGroup::~LayoutGroup() {
    // Covers a group destroyed while still listed; after an earlier OnDisable there is nothing
    // left to remove.
    LayoutGroup::OnDisable();
}

void LayoutGroup::OnEnable() {
    engine().Service<UiRegistry>().layoutGroups.push_back(this);
}

void LayoutGroup::OnDisable() {
    auto& l = engine().Service<UiRegistry>().layoutGroups;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool LayoutGroup::AnyLive(const Engine& engine) {
    return !const_cast<Engine&>(engine).Service<UiRegistry>().layoutGroups.empty();
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->Children()) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || LayoutElement::Ignored(go)) continue;
        if (auto* r = go->GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

glm::vec2 LayoutGroup::InnerSize() const {
    const RectTransform* r = gameObject()->GetComponent<RectTransform>();
    glm::vec2 s = r ? r->RectSize() : glm::vec2(0.0f);
    // Goes negative when the padding is larger than the rectangle.
    return {s.x - padding.left - padding.right, s.y - padding.top - padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // With both anchors on one point, sizeDelta is the size itself.
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    const glm::vec3 ls = child.transform()->GetLocalScale();
    child.sizeDelta = size;
    // The drawn size is scaled about the pivot; place the scaled rectangle at topLeft.
    const glm::vec2 drawn(size.x * ls.x, size.y * ls.y);
    // Top-left (10, 20), size 100 x 40, scale 1 and pivot 0.5 give (60, -40); y is negated because
    // topLeft counts downward.
    child.anchoredPosition = {topLeft.x + drawn.x * child.pivot.x, -topLeft.y - drawn.y * (1 - child.pivot.y)};
}

void LayoutGroup::Fit(glm::vec2 size, bool x, bool y) {
    RectTransform* r = gameObject()->GetComponent<RectTransform>();
    if (!r) return;
    if (x) r->SetSizeOnAxis(0, size.x);
    if (y) r->SetSizeOnAxis(1, size.y);
}
