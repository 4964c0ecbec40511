#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

// A flash of an effect: its sprite grows from `startScale` to `endScale` while its colour fades
// from `color` to transparent over `seconds`. Starts again whenever the object becomes active, so
// a pooled effect flashes at every use.
class EffectFade final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color color = engine::Color::White();
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1, 1, 1};
    float seconds = 0.4f;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    float elapsed_ = 0;
};
