#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Sprite;

// Vertex streams of a sprite in its own units (the pivot at the origin); drawables move them into
// the world. Both append to the streams.
// Simple: one quad of the sprite's size, optionally mirrored.
void AppendSpriteQuad(const Sprite& sprite, Color32 color, bool flipX, bool flipY, std::vector<Vertex>& vertices,
                      std::vector<int>& indices);
// Sliced: nine quads filling `area` (local units); the borders keep their size, the middle stretches.
void AppendSlicedSprite(const Sprite& sprite, const Rect& area, Color32 color, std::vector<Vertex>& vertices,
                        std::vector<int>& indices);

}  // namespace engine
