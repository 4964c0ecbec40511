/*
 * Builds sprites in two steps: Create rejects a missing texture and trims the rect to the texture,
 * then the constructor takes over the definition's members. The pixel rect is kept, and uv divides
 * it by the texture's size on each call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

// A pixelsPerUnit of zero or less becomes 100, because size() divides by it.
Sprite::Sprite(SpriteDef def, Rect rect)
    : texture_(std::move(def.texture)),
      rect_(rect),
      pivot_(def.pivot),
      pixelsPerUnit_(def.pixelsPerUnit > 0 ? def.pixelsPerUnit : 100),
      border_(def.border),
      name_(std::move(def.name)) {}

std::shared_ptr<Sprite> Sprite::Create(SpriteDef def) {
    if (!def.texture) {
        Debug::LogError("Sprite: \"" + def.name + "\" has no texture");
        return nullptr;
    }
    const auto width = static_cast<float>(def.texture->width());
    const auto height = static_cast<float>(def.texture->height());
    Rect rect = def.rect;
    if (rect.width <= 0 || rect.height <= 0) rect = Rect{0, 0, width, height};
    // Keep the rect inside the texture.
    const float x0 = std::clamp(rect.x, 0.0f, width);
    const float y0 = std::clamp(rect.y, 0.0f, height);
    // Clamping from x0 upwards keeps the width from going negative: on a texture 64 wide, x = 50
    // with width 30 ends at 64, leaving 14.
    const float x1 = std::clamp(rect.x + rect.width, x0, width);
    const float y1 = std::clamp(rect.y + rect.height, y0, height);
    return std::make_shared<Sprite>(std::move(def), Rect{x0, y0, x1 - x0, y1 - y0});
}

Vector4 Sprite::uv() const {
    const auto width = static_cast<float>(texture_->width());
    const auto height = static_cast<float>(texture_->height());
    return {rect_.x / width, rect_.y / height, (rect_.x + rect_.width) / width, (rect_.y + rect_.height) / height};
}

}  // namespace engine
