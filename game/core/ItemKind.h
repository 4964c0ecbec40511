#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/CellType.h"

namespace engine {
class SceneObject;
}

// One entry of the level palette: what a cell code of a level file stands for.
class ItemKind {
public:
    ItemKind() = default;
    ItemKind(std::string sprite, Game::CellType itemType) : sprite(std::move(sprite)), itemType(itemType) {}

    // The cell's template, built on first use; none (with a logged warning) when it is not registered.
    [[nodiscard]] engine::SceneObject* Template() const;

    std::string sprite;  // editor picture name
    Game::CellType itemType = Game::CellType::Square;
    std::string templatePath;     // template of the cell ("Prefabs/Square"); empty for none
    bool isCell = false;          // a numbered brick or bomb
    std::string onDestroyEffect;  // template path of the effect; empty for none
    std::int32_t score = 10;
};
