/*
 * Indexes vectors by axis so that a row and a column share the same code: a is the axis the
 * children follow, o the one across it. ApplyLayout fits the group first, then collects the
 * children's sizes, hands out the spare room and places the children one after another. The inner
 * size has to be read after the fit, which may change it.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int a = axis_, o = 1 - axis_;
    glm::vec2 total(0.0f);
    const auto kids = LaidOutChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        glm::vec2 p = LayoutElement::PreferredSize(kids[i]->gameObject());
        total[a] += p[a] + (i > 0 ? spacing : 0.0f);
        // Sizes and gaps add up along the axis; across it the largest child decides.
        total[o] = std::max(total[o], p[o]);
    }
    total.x += padding.left + padding.right;
    total.y += padding.top + padding.bottom;
    return total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    if (fitContent) {
        glm::vec2 want = PreferredSize();
        // Only the axis the children follow is fitted; the size across it stays as set.
        Fit(want, axis_ == 0, axis_ == 1);
    }
    const int a = axis_, o = 1 - axis_;
    const glm::vec2 inner = InnerSize();
    const auto kids = LaidOutChildren();
    if (kids.empty()) return;
    const bool controlA = a == 0 ? childControlWidth : childControlHeight;
    const bool controlO = o == 0 ? childControlWidth : childControlHeight;
    const bool expandA = a == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandO = o == 0 ? childForceExpandWidth : childForceExpandHeight;

    std::vector<glm::vec2> sizes;
    std::vector<float> flex;
    float used = 0, flexTotal = 0;
    for (RectTransform* k : kids) {
        glm::vec2 s = controlA || controlO ? LayoutElement::PreferredSize(k->gameObject()) : k->RectSize();
        glm::vec2 current = k->RectSize();
        if (!controlA) s[a] = current[a];
        if (!controlO) s[o] = current[o];
        // Stretching across the axis replaces the preferred size with the whole inner size.
        if (controlO && expandO) s[o] = inner[o];
        sizes.push_back(s);
        float f = 0;
        if (const LayoutElement* e = k->gameObject()->GetComponent<LayoutElement>())
            f = a == 0 ? e->flexibleWidth : e->flexibleHeight;
        flex.push_back(f);
        flexTotal += f;
        used += s[a];
    }
    used += spacing * static_cast<float>(kids.size() - 1);
    float spare = inner[a] - used;
    // Spare room of 140 with flexible sizes 1 and 3 adds 35 and 105; with no flexible size, two
    // children get 70 each. The room is then used up, so alignment along this axis has no effect.
    if (controlA && expandA && spare > 0) {
        for (size_t i = 0; i < kids.size(); ++i)
            sizes[i][a] += flexTotal > 0 ? spare * flex[i] / flexTotal : spare / static_cast<float>(kids.size());
        spare = 0;
    }
    const glm::vec2 align = AnchorFraction(childAlignment);
    // Fraction along each axis measured from the top-left: x to the right, y downward.
    const glm::vec2 fromTopLeft(align.x, 1 - align.y);
    // Negative spare room counts as 0, so children that overflow start at the padding and run past
    // the far end.
    float pos = (a == 0 ? padding.left : padding.top) + std::max(0.0f, spare) * fromTopLeft[a];
    for (size_t i = 0; i < kids.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[a] = pos;
        topLeft[o] = (o == 0 ? padding.left : padding.top) + (inner[o] - sizes[i][o]) * fromTopLeft[o];
        Place(*kids[i], topLeft, sizes[i]);
        pos += sizes[i][a] + spacing;
    }
}
