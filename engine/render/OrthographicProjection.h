#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderView.h"

namespace engine {

// The maths of an orthographic camera looking down +z with no rotation.
// Screen points are pixels with the origin at the bottom-left of the output; viewport points are
// fractions of the camera's viewport (0..1, bottom-left origin). The z of a screen or viewport
// point is the distance in front of the camera.
struct OrthographicProjection {
    float orthographicSize = 5;  // half the view height, world units
    Vector3 position;            // the camera's world position
    float viewportX = 0;         // the camera's part of the output, fractions, bottom-left origin
    float viewportY = 0;
    float viewportWidth = 1;
    float viewportHeight = 1;
    int outputWidth = 1;         // pixels
    int outputHeight = 1;

    // Width ÷ height of the camera's viewport in pixels.
    [[nodiscard]] float aspect() const;
    [[nodiscard]] float pixelWidth() const { return viewportWidth * static_cast<float>(outputWidth); }
    [[nodiscard]] float pixelHeight() const { return viewportHeight * static_cast<float>(outputHeight); }

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The pass of this camera over the output (top-left pixel origin), without clear settings.
    [[nodiscard]] RenderView ToRenderView() const;
};

}  // namespace engine
