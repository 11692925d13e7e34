#pragma once
// Lays its children out in cells of one size, row by row from the top-left. The number of columns
// is fixed (constraint FixedColumnCount), follows from a fixed number of rows (FixedRowCount), or is
// as many as fit the width (Flexible).
#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
    NW_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    glm::vec2 PreferredSize() const override;
    // Columns and rows for `count` children.
    glm::ivec2 GridShape(int count) const;
};
