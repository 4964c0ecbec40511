/*
 * Sizes and places children in a grid of equal cells. Input reports the room the grid wants on one
 * axis, CellCounts works out how many cells fit the current rectangle, and SetLayout applies the
 * result. The horizontal pass sets only widths; the vertical pass places children on both axes.
 * With a flexible constraint the row count depends on the group's width, so that width must be
 * settled before the vertical calls.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}
}  // namespace

// The count is kept at 1 or more because it is used as a divisor and as a cell count.
void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
}

LayoutGroup::AxisInput GridLayoutGroup::Input(int axis) const {
    const int count = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
        } else {
            // A flexible grid prefers to be about square: 7 children give a root of 2.65 and so 3
            // columns, while its minimum stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column is counted with a gap and the last gap is taken off: 3 columns of 100 with
        // spacing 10 need 110 * 3 - 10 = 320, plus padding.
        const auto width = [&](int columns) {
            return padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) -
                   spacing_.x;
        };
        return {width(minColumns), width(preferredColumns), -1};
    }
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Reads the current width through CellCounts, so an outdated width gives an outdated
        // height.
        rows = CeilDiv(count, CellCounts(count).first);
    }
    const float height =
        padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    return {height, height, -1};
}

std::pair<int, int> GridLayoutGroup::CellCounts(int count) const {
    const Rect own = rectTransform().rect();
    // One gap is added to the room because the last cell has none after it: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addition keeps float rounding from losing a
    // cell that just fits, and one cell is the least.
    const auto fit = [](float room, float cell, float gap) {
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    if (constraint_ == Constraint::FixedColumnCount)
        return {constraintCount_, CeilDiv(count, constraintCount_)};
    if (constraint_ == Constraint::FixedRowCount) return {CeilDiv(count, constraintCount_), constraintCount_};
    return {fit(own.width - padding().horizontal(), cellSize_.x, spacing_.x),
            fit(own.height - padding().vertical(), cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*> children = RectChildren();
    if (axis == 0) {
        for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0, cellSize_.x);
        return;
    }
    const int count = static_cast<int>(children.size());
    // Also protects the clamps below, whose upper limit would be 0 without children, less than
    // their lower limit of 1.
    if (count == 0) return;
    const auto [cellsX, cellsY] = CellCounts(count);
    const bool horizontalFirst = startAxis_ == StartAxis::Horizontal;
    const int perMainAxis = horizontalFirst ? cellsX : cellsY;
    // Caps the cells at what the children can fill, so alignment works on the occupied block: 3
    // children with room for 5 columns are aligned as 3 columns.
    const int actualX =
        horizontalFirst ? std::clamp(cellsX, 1, count) : std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    const int actualY =
        horizontalFirst ? std::clamp(cellsY, 1, CeilDiv(count, perMainAxis)) : std::clamp(cellsY, 1, count);
    const float requiredX =
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float requiredY =
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    // Relies on the order of Corner: odd values are the right corners, and 2 and 3 the lower ones.
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < count; ++i) {
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        // Mirrors the column: with 3 columns, child 0 moves from column 0 to column 2.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
