/*
 * Converts points between world, viewport and screen space for an unrotated orthographic camera,
 * and derives the scale and offset of its render pass. Viewport space is the hub: world and screen
 * points reach each other through it. Screen y grows upward, while the render view counts from the
 * top, so ToRenderView flips y.
 */
#include "engine/render/OrthographicProjection.h"

#include <cmath>

namespace engine {

float OrthographicProjection::aspect() const {
    const float height = pixelHeight();
    return height > 0 ? pixelWidth() / height : 1.0f;
}

Vector3 OrthographicProjection::WorldToViewportPoint(Vector3 world) const {
    // The view is twice orthographicSize high and that times the aspect wide. With size 5 and
    // aspect 2, a point 5 units right of the camera gives 5 / 20 + 0.5 = 0.75.
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {(world.x - position.x) / (2 * halfWidth) + 0.5f, (world.y - position.y) / (2 * halfHeight) + 0.5f,
            world.z - position.z};
}

Vector3 OrthographicProjection::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {position.x + (viewport.x - 0.5f) * 2 * halfWidth, position.y + (viewport.y - 0.5f) * 2 * halfHeight,
            position.z + viewport.z};
}

Vector3 OrthographicProjection::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewportX * static_cast<float>(outputWidth) + viewport.x * pixelWidth(),
            viewportY * static_cast<float>(outputHeight) + viewport.y * pixelHeight(), viewport.z};
}

Vector3 OrthographicProjection::ScreenToViewportPoint(Vector3 screen) const {
    // A viewport without pixels gives 0 instead of dividing by zero.
    const float width = pixelWidth();
    const float height = pixelHeight();
    return {width > 0 ? (screen.x - viewportX * static_cast<float>(outputWidth)) / width : 0,
            height > 0 ? (screen.y - viewportY * static_cast<float>(outputHeight)) / height : 0, screen.z};
}

Vector3 OrthographicProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 OrthographicProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

RenderView OrthographicProjection::ToRenderView() const {
    RenderView view;
    const float width = pixelWidth();
    const float height = pixelHeight();
    const float left = viewportX * static_cast<float>(outputWidth);
    // Distance from the output's top edge down to the viewport's: output height 600, viewportY 0.5
    // and height 150 give 600 - (300 + 150) = 150.
    const float top = static_cast<float>(outputHeight) - (viewportY * static_cast<float>(outputHeight) + height);
    const float unitsHigh = 2 * orthographicSize;
    const float pixelsPerUnit = unitsHigh > 0 ? height / unitsHigh : 0;
    view.scaleX = pixelsPerUnit;
    view.scaleY = -pixelsPerUnit;
    // Chosen so that position * scale + offset lands on the viewport's centre; the y term is added
    // because scaleY is negative.
    view.offsetX = left + width / 2 - position.x * pixelsPerUnit;
    view.offsetY = top + height / 2 + position.y * pixelsPerUnit;
    view.viewport = PixelRect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                              static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    return view;
}

}  // namespace engine
