#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace ui {

// Scrolls a texture of a renderer's material by `Speed` per second of game time (the offset grows
// without wrapping; the texture repeats). Moves the shared material (every user) unless
// SharedMaterial is off, when it moves the renderer's own copy.
class UVMove : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Vector2 Speed{0, 0};
    std::string PropertyName = "_MainTex";
    engine::Ref<engine::Renderer> Renderer;  // none: the renderer on this object
    bool SharedMaterial = true;

private:
    engine::Vector2 _offset{0, 0};
};

}  // namespace ui
