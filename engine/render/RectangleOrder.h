#pragma once

#include <span>

#include "engine/render/Vertex.h"

namespace engine {

// SDL's software renderer draws two triangles as one exact texture copy when they form an
// upright rectangle of one colour and are given as (top-left, top-right, bottom-right),
// (top-left, bottom-right, bottom-left); other triangles go through a slower path that samples
// textures less exactly. Rewrites each pair of triangles in `indices` (into `vertices`, output
// pixels) that covers such a rectangle into that order; other triangles are left alone.
void OrderRectanglesForSoftwarePath(std::span<const Vertex> vertices, std::span<int> indices);

}  // namespace engine
