#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace ui {

// The distance in front of a camera at which the masks sit. The engine's cameras are
// orthographic and keep no clip planes; this stands for the near plane.
constexpr float kMaskNearPlane = 0.3f;

// The four corners of a camera's view at `depth` in front of it (bottom-left, top-left,
// top-right, bottom-right), in world space or, with `relativeTo`, in its local space.
[[nodiscard]] std::array<engine::Vector3, 4> ViewCorners(const engine::Camera& cam, float depth,
                                                         const engine::Transform* relativeTo = nullptr);
// The screen's width and height in pixels.
[[nodiscard]] engine::Vector2 ScreenSize();

}  // namespace ui
