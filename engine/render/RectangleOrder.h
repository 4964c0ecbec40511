#pragma once

#include <span>

#include "engine/render/Vertex.h"

namespace engine {

// SDL's software renderer draws two triangles as one exact texture copy when they form an
// upright rectangle of one colour and are given as (top-left, top-right, bottom-right),
// (top-left, bottom-right, bottom-left); other triangles go through a slower path that samples
// textures less exactly. Rewrites each pair of triangles in `indices` (into `vertices`, output
// pixels) that covers such a rectangle into that order, and moves the rectangle's corners to
// whole pixels (SDL would otherwise truncate its size and take a slow scaling copy); other
// triangles are left alone.
void OrderRectanglesForSoftwarePath(std::span<Vertex> vertices, std::span<int> indices);

}  // namespace engine
