#pragma once
// The base of the layout groups: places the active children of its object (in sibling order) inside
// its rectangle less the padding. Children are anchored to the top-left corner of the group and
// keep their pivot. Sizes are canvas units.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow the group to hold its children (along the layout axis, or both for grids), like a
    // content-size fitter on a scroll view's content.
    bool fitContent = false;

    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& o) = default;
    ~LayoutGroup() override;

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    // Whether any group of `engine` is switched on in an active object: the layout pass has
    // nothing to do without one.
    static bool AnyLive(const Engine& engine);

    // Places the children now.
    virtual void ApplyLayout() = 0;
    // The size the group needs for its children, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    glm::vec2 InnerSize() const;
    // Puts a child's rectangle at `topLeft` (units from the group's top-left, y down) with `size`.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    // Grows the group's own size to `size` on the axes asked for.
    void Fit(glm::vec2 size, bool x, bool y);
};
