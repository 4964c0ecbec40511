#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Rect.h"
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
// A mask's measure of a camera's view: the corners relative to the mask (z flattened), the
// view's width and height in the mask's units and the pixels per unit.
struct MaskView {
    std::array<engine::Vector3, 4> corners{};
    engine::Vector2 cornerScreen;
    float screenRate = 1;
};
[[nodiscard]] MaskView MeasureView(const engine::Camera& cam, float depth, const engine::Transform& mask);
// A rectangle of screen pixels (origin bottom-left) as a hole in the mask's units.
[[nodiscard]] engine::Rect HoleOf(const MaskView& view, const engine::Camera& cam, float depth,
                                  const engine::Rect& screenRect);
// A hole of `wh` pixels centred on the screen point of `worldPos`, in screen pixels.
[[nodiscard]] engine::Rect ScreenRectAround(const engine::Camera& cam, engine::Vector3 worldPos, engine::Vector2 wh);

// The screen's width and height in pixels.
[[nodiscard]] engine::Vector2 ScreenSize();

}  // namespace ui
