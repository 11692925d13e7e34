/*
 * Turns a child count into columns and rows, and those into a size and cell positions.
 * PreferredSize and ApplyLayout both go through GridShape, so they agree on the shape for the same
 * count and width. A flexible shape depends on the group's current inner width, so that width must
 * be set first.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

glm::ivec2 GridLayoutGroup::GridShape(int count) const {
    int cols = 1;
    const int n = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = n;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 5 children in 3 rows give (5 + 2) / 3 = 2 columns.
        cols = (count + n - 1) / n;
    } else {
        const float width = InnerSize().x;
        const float step = cellSize.x + spacing.x;
        // n columns need n cells but only n - 1 gaps, hence the extra gap: width 320, cells 100
        // and gap 10 give 330 / 110 = 3. The small addend keeps rounding from losing a column that
        // fits exactly.
        cols = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / step)) : 1;
    }
    cols = std::max(1, cols);
    const int rows = std::max(1, (count + cols - 1) / cols);
    return {cols, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const glm::ivec2 shape = GridShape(count);
    const glm::vec2 cells(static_cast<float>(std::min(shape.x, std::max(count, 1))), static_cast<float>(shape.y));
    return {padding.left + padding.right + cells.x * cellSize.x + std::max(0.0f, cells.x - 1) * spacing.x,
            padding.top + padding.bottom + cells.y * cellSize.y + std::max(0.0f, cells.y - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
    // A flexible grid takes its width from its rectangle and grows downward; fixed shapes may grow both ways.
    if (fitContent) Fit(PreferredSize(), constraint != Constraint::Flexible, true);
    const auto kids = LaidOutChildren();
    if (kids.empty()) return;
    const int count = static_cast<int>(kids.size());
    const glm::ivec2 shape = GridShape(count);
    const int usedCols = std::min(shape.x, count);
    const glm::vec2 block(usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                          shape.y * cellSize.y + (shape.y - 1) * spacing.y);
    const glm::vec2 inner = InnerSize();
    const glm::vec2 align = AnchorFraction(childAlignment);
    // Spare room counts as 0 when negative, so a block that is too large starts at the padding.
    // align.y is measured upward, so it is flipped here.
    const glm::vec2 offset(padding.left + std::max(0.0f, inner.x - block.x) * align.x,
                           padding.top + std::max(0.0f, inner.y - block.y) * (1 - align.y));
    for (int i = 0; i < count; ++i) {
        const int col = i % shape.x, row = i / shape.x;
        Place(*kids[static_cast<size_t>(i)],
              offset + glm::vec2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)), cellSize);
    }
}
