/*
 * Lays children out in equal cells, deriving rows from the column count. PreferredSize and Arrange
 * both take the columns from ColumnCount, so measuring and placing agree as long as the width
 * stays the same; in flexible mode the count depends on the current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

int GridLayoutGroup::ColumnCount(int childCount) const {
    if (childCount <= 0)
        return 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            // Rounds up so that the children fit in the given rows: 7 children in 3 rows need (7 +
            // 2) / 3 = 3 columns.
            return std::max(1, (childCount + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible: {
            LayoutPadding padding = Padding();
            float width = GetRectTransform().Size().x - padding.left - padding.right;
            // The last column has no spacing after it, so one spacing is added to the width: 320
            // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding
            // from losing a column that just fits.
            int fit =
                static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
            return std::clamp(fit, 1, childCount);
        }
    }
    return 1;
}

Vector2 GridLayoutGroup::PreferredSize() {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = ColumnCount(count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    LayoutPadding padding = Padding();
    // A fixed count may exceed the children: 5 columns with 2 children measure as 2. An empty
    // group still measures one column wide, but no rows high.
    int shownColumns = std::min(columns, std::max(count, 1));
    float width = shownColumns * cellSize_.x + std::max(0, shownColumns - 1) * spacing_.x;
    float height = rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
    return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const auto& children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int columns = ColumnCount(count);
    int rows = (count + columns - 1) / columns;
    int shownColumns = std::min(columns, count);
    LayoutPadding padding = Padding();
    Vector2 area = GetRectTransform().Size();
    Vector2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    Vector2 used{shownColumns * cellSize_.x + (shownColumns - 1) * spacing_.x,
                 rows * cellSize_.y + (rows - 1) * spacing_.y};
    Vector2 fraction = AlignmentFraction();
    // The free space is split by the alignment: 400 inside, 320 used and a fraction of 0.5 shift
    // the cells by 40.
    Vector2 start{padding.left + (inner.x - used.x) * fraction.x,
                  padding.top + (inner.y - used.y) * fraction.y};
    for (int i = 0; i < count; ++i) {
        int column = i % columns;
        int row = i / columns;
        Vector2 topLeft{start.x + column * (cellSize_.x + spacing_.x),
                        start.y + row * (cellSize_.y + spacing_.y)};
        Place(*children[static_cast<size_t>(i)], topLeft, cellSize_);
    }
}

}  // namespace engine::ui
