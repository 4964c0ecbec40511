#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in cells of one size, filling rows (or columns) from a start corner.
// The number of columns comes from the constraint, or from the width when it is flexible.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    [[nodiscard]] Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    [[nodiscard]] Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    void SetStartAxis(StartAxis axis) { startAxis_ = axis; }
    void SetConstraint(Constraint constraint, int count = 2);

    void SetLayout(int axis) override;

protected:
    [[nodiscard]] AxisInput Input(int axis) const override;

private:
    // Cells across and down for `count` children in the current rectangle.
    [[nodiscard]] std::pair<int, int> CellCounts(int count) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
