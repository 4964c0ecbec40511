#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

// SDL's renderer clamps texture coordinates, so a repeating texture is drawn by cutting each
// triangle along the whole-number lines of texture space and shifting every piece back into
// [0, 1]. Appends the pieces of triangle (a, b, c) to the streams; indices refer to `vertices`.
void AppendUvWrapped(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& vertices,
                     std::vector<int>& indices);

}  // namespace engine
