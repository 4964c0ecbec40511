#pragma once

#include "game/core/GameModel.h"
#include "game/core/GameType.h"

namespace Game {

// The mode of the run, from the run model; Classic when there is none.
[[nodiscard]] inline ::GameType CurrentGameType() {
    const GameModel* model = GameModel::Ins();
    return model ? model->GameType() : ::GameType::Classic;
}

[[nodiscard]] inline bool IsGravityMode() { return CurrentGameType() == ::GameType::Gravity; }

}  // namespace Game
