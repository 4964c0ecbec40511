#pragma once

#include "engine/core/Ref.h"

namespace Game {

class BaseCell;

// One slot of the grid. A destroyed cell left in a slot reads as an empty slot.
struct Node {
    engine::Ref<BaseCell> cell;  // the cell in the slot, or none
    int rowIndex = 0;            // row 0 is the top row; indices grow downwards
    int columnIndex = 0;
};

}  // namespace Game
