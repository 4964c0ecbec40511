#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Keeps the picture of the camera on its object at one aspect (width ÷ height) whatever the shape
// of the output: the camera's rectangle becomes the largest centred part of the screen of that
// aspect, and the bars beside or above it stay black. A scene fitted to the screen it was built on
// keeps all of its view when the window is made taller or wider afterwards.
//
//   camera->sceneObject()->AddComponent<engine::Letterbox>()->aspect = camera->aspect();
class Letterbox final : public Behaviour {
public:
    float aspect = 9.0f / 16.0f;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    // Sets the camera's rectangle for the current screen.
    void Apply();
};

}  // namespace engine
