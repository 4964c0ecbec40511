#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/core/CellType.h"

namespace Game {

class Ball;

// Everything that occupies a grid slot. The playfield manager sets the slot, the kind's callbacks
// and the number when it creates the cell: "destroyed" (the manager then removes the cell from the
// grid) and "collision" (the kind's effect). A ball hits a cell through BallHit; row, column and
// diagonal effects hit it with no ball, the earthquake reduces it through PropReduce.
class BaseCell : public engine::Behaviour {
public:
    using CellCallback = std::function<void(BaseCell*)>;

    std::int32_t RowIndex = 0;
    std::int32_t ColumnIndex = 0;
    CellType type = CellType::Square;
    bool isCellCanBeReduce = false;
    bool isCellCanCauseFail = false;
    CellCallback OnDestroyedByBall;
    CellCallback onCollision;

    // `ball` is none when an effect rather than a ball hits the cell.
    virtual void BallHit(Ball* ball) = 0;
    // Reduces by an amount; nothing by default.
    virtual void PropReduce(int value) { (void)value; }

    // True once the cell has broken or been collected; it then ignores every further hit.
    [[nodiscard]] bool isFinished() const { return finished_; }

protected:
    BaseCell() = default;
    BaseCell(const BaseCell& other);

    void MarkFinished() { finished_ = true; }
    void RaiseDestroyed() {
        if (OnDestroyedByBall) OnDestroyedByBall(this);
    }
    void RaiseCollision() {
        if (onCollision) onCollision(this);
    }

private:
    bool finished_ = false;
};

}  // namespace Game
