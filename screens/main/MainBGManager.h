#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/base/Singleton.h"

namespace engine {
class Image;
}

// The main menu's decoration: dimmed while another page covers the main board.
class MainBGManager final : public foundation::Singleton<MainBGManager> {
public:
    engine::Ref<engine::Image> flower;
    engine::Ref<engine::Image> word;
    std::vector<engine::Ref<engine::SceneObject>> hide;

    MainBGManager() = default;
    MainBGManager(const MainBGManager& other)
        : Singleton(other), flower(other.flower), word(other.word), hide(other.hide) {}

    // flower and word at 58 % alpha, every object of hide inactive.
    void onMainBoardCover();
    // flower and word white, every object of hide active.
    void onMainBoardResume();
};
