/*
 * Caches a sprite's vertices in object units and rebuilds them lazily. Setters just store a value
 * and raise dirty_, so several changes cost one Rebuild at the next Submit, which then passes the
 * streams on with the sprite's texture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

// The cached streams are left out; dirty_ starts as true, so the copy builds its own at its first
// Submit.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite_(other.sprite_),
      color_(other.color_),
      flipX_(other.flipX_),
      flipY_(other.flipY_),
      drawMode_(other.drawMode_),
      size_(other.size_) {}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    dirty_ = true;
}

void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    dirty_ = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    dirty_ = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    dirty_ = true;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    drawMode_ = mode;
    dirty_ = true;
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    dirty_ = true;
}

void SpriteRenderer::Rebuild() {
    local_.clear();
    indices_.clear();
    dirty_ = false;
    if (!sprite_) return;
    const Color32 color(color_);
    if (drawMode_ == SpriteDrawMode::Sliced) {
        const Vector2 pivot = sprite_->pivot();
        AppendSlicedSprite(*sprite_, Rect{-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}, color, local_,
                           indices_);
        // Here the finished vertices are negated around the pivot at the origin. Flipping a single
        // axis therefore reverses the triangles' winding, which the Simple path does not do.
        if (flipX_ || flipY_) {
            for (Vertex& vertex : local_) {
                if (flipX_) vertex.x = -vertex.x;
                if (flipY_) vertex.y = -vertex.y;
            }
        }
    } else {
        AppendSpriteQuad(*sprite_, color, flipX_, flipY_, local_, indices_);
    }
}

void SpriteRenderer::Submit(DrawList& list, const SortKey& key) {
    if (dirty_) Rebuild();
    // Rebuild leaves the streams empty without a sprite, so this return also guards the sprite_
    // access below.
    if (indices_.empty()) return;
    SubmitLocal(list, key, sprite_->texture(), local_, indices_);
}

}  // namespace engine
