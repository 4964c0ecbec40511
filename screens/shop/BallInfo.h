#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"

// One ball skin of the shop's second tab.
struct BallInfo {
    std::shared_ptr<engine::Sprite> sp;  // its name is the skin index in decimal
    bool alreadyGet = false;             // owned
    bool isUsing = false;                // in use
    std::int32_t price = 1000;
};
