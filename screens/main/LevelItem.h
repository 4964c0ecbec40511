#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One cell of the level grid: the level's tile, locked or open, with its stars, its number and
// the badge of every fifth level. A click on an open level starts it.
class LevelItem final : public engine::Behaviour {
public:
    int levelIndex = 0;  // 1 to 400
    std::shared_ptr<engine::Sprite> noPassBg;
    std::shared_ptr<engine::Sprite> passBg;
    std::shared_ptr<engine::Sprite> specialNoPassBg;  // locked, a multiple of 5
    std::shared_ptr<engine::Sprite> specialPassBg;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> StarsObj;
    engine::Ref<engine::SceneObject> Diamond;
    std::vector<engine::Ref<engine::SceneObject>> getStars;  // three
    engine::Ref<engine::Text> numberText;

    // Binds the cell's button.
    void Awake() override;
    // Shows level `data` as the progress store has it.
    void UpdateCell(int data);
    // Starts the level when it is open (no tip when it is locked).
    void LevelCellClick();
};
