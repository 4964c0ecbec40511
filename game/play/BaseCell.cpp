#include "game/play/BaseCell.h"

namespace Game {

// A copy is a fresh cell of the same kind: the slot and the callbacks are set by whoever places it.
BaseCell::BaseCell(const BaseCell& other)
    : engine::Behaviour(other),
      type(other.type),
      isCellCanBeReduce(other.isCellCanBeReduce),
      isCellCanCauseFail(other.isCellCanCauseFail) {}

}  // namespace Game
