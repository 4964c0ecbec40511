#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite at its object: tinted by `color`, optionally mirrored around the object's
// position, and either at its own size (Simple) or stretched to `size` keeping its slice borders
// (Sliced). Without a sprite it draws nothing.
//
//   auto* brick = object->AddComponent<engine::SpriteRenderer>();
//   brick->SetSprite(atlas.GetSprite("square"));
//   brick->SetColor(engine::Color::Red());
//   brick->SetSortingOrder(2);
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other);

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(const Color& color);
    [[nodiscard]] bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    [[nodiscard]] bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);
    [[nodiscard]] SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode);
    // World units of a sliced sprite, centred on the pivot like the sprite itself.
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    void Submit(DrawList& list, const SortKey& key) override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    bool dirty_ = true;            // local streams need a rebuild
    std::vector<Vertex> local_;    // in the object's units
    std::vector<int> indices_;
};

}  // namespace engine
