#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

// SDL's renderer clamps texture coordinates, so a repeating texture is drawn by cutting each
// triangle along the whole-number lines of texture space and shifting every piece back into
// [0, 1]. Appends the pieces of the convex polygon `corners` (3 or 4, in order) to the streams;
// indices refer to `vertices`. A rectangle cut this way gives rectangles, which the software
// renderer copies exactly.
void AppendUvWrapped(std::span<const Vertex> corners, std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine
