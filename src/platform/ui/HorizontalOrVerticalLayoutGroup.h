#pragma once
// A row or a column of children with spacing between them. With childControlWidth/Height the group
// sets the children's sizes to their preferred sizes; with childForceExpand it also shares out the
// spare room (by flexible size, evenly when none is given).
#include "platform/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void ApplyLayout() override;
    glm::vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    int axis_;  // 0: a row, 1: a column
};
