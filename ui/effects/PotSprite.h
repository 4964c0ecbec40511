#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace ui {

// A textured quad centred on its object, `Size` pixels at 100 pixels a unit, rebuilt in the late
// phase of a frame in which a setting changed.
class PotSprite : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    [[nodiscard]] const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    [[nodiscard]] engine::Vector2 Size() const { return _size; }
    void SetSize(engine::Vector2 size);
    [[nodiscard]] bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent);

    engine::Color Color = engine::Color::White();

private:
    [[nodiscard]] const engine::Shader& ShaderFor() const;

    std::shared_ptr<engine::Texture> _texture;
    engine::Vector2 _size{100, 100};
    bool _transparent = false;
    bool _needUpdate = false;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace ui
