#pragma once

#include <cstdint>

namespace engine {

// One corner of a triangle of a vertex stream. Drawables submit positions in world units and
// texture coordinates with v = 0 at the bottom row; backends receive screen pixels with v = 0 at
// the top row. The layout matches SDL_Vertex so a batch goes to SDL without conversion.
struct Vertex {
    float x = 0;
    float y = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0;
    float v = 0;
};

}  // namespace engine
