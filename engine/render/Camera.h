#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/OrthographicProjection.h"

namespace engine {

// An orthographic camera looking down +z from its object's position (rotation is not used).
// It draws the objects on the layers of its culling mask into its viewport rectangle of the
// screen, over its background colour; cameras draw in order of depth. Screen points are pixels
// from the bottom-left of the screen; viewport points are fractions of the camera's rectangle.
//
//   auto* camera = object->AddComponent<engine::Camera>();
//   object->SetTag("MainCamera");
//   camera->SetOrthographicSize(9.6f);
//   engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
class Camera final : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera tagged "MainCamera" (the first one created), else none.
    [[nodiscard]] static Camera* main();
    // Enabled cameras on active objects, in order of depth (then creation).
    [[nodiscard]] static std::vector<Camera*> allCameras();

    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    [[nodiscard]] Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Whether the camera fills its rectangle with the background colour before drawing.
    [[nodiscard]] bool clearsBackground() const { return clearsBackground_; }
    void SetClearsBackground(bool clears) { clearsBackground_ = clears; }
    [[nodiscard]] std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    [[nodiscard]] float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The camera's part of the screen, fractions (x, y, width, height from the bottom-left).
    [[nodiscard]] Rect rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }

    [[nodiscard]] float aspect() const { return Projection().aspect(); }
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }

    // The maths of this camera on the current screen.
    [[nodiscard]] OrthographicProjection Projection() const;
    // Its pass over the draw list, background included.
    [[nodiscard]] RenderView View() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    bool clearsBackground_ = true;
    std::uint32_t cullingMask_ = ~0u;
    float depth_ = 0;
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
