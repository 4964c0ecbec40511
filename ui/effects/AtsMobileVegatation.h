#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace ui {

// Drives the global wind colours "_Wind" and "_GrassWind" that vegetation materials read: the
// wind's strength swings with the real time at two frequencies, its alpha stays.
class AtsMobileVegatation : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};  // kept as set; no effect here
    float ShadowStrength = 0.8f;                                       // kept as set; no effect here
    engine::Vector4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;
};

}  // namespace ui
