#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// How to cut a sprite out of a texture. Not kept: the sprite copies what it needs.
struct SpriteDef {
    std::shared_ptr<Texture> texture{};
    Rect rect{};                // pixels, bottom-left origin; empty: the whole texture
    Vector2 pivot{0.5f, 0.5f};  // fraction of the rect that sits on the object's position
    float pixelsPerUnit = 100;  // texture pixels per world unit
    Vector4 border{};           // slice borders in pixels: left, bottom, right, top
    std::string name{};
};

// A rectangle of a texture with a pivot, a size in world units and slice borders.
// Immutable once made; shared through std::shared_ptr.
class Sprite {
public:
    // Logs an error and returns nullptr without a texture.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(SpriteDef def);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] const Rect& rect() const { return rect_; }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] Vector4 border() const { return border_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Width and height in world units.
    [[nodiscard]] Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the rect (v = 0 at the bottom): xMin, yMin, xMax, yMax.
    [[nodiscard]] Vector4 uv() const;

    Sprite(SpriteDef def, Rect rect);

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
};

}  // namespace engine
