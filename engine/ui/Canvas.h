#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/OrthographicProjection.h"
#include "engine/render/Renderer.h"

namespace engine {

class RectTransform;

// The root of a UI tree, drawn in camera space: a root canvas covers the view of its camera at
// `planeDistance` in front of it, so UI and world sprites share world coordinates. The canvas
// rectangle measures the output in canvas units (pixels ÷ scale factor, the scale factor coming
// from a CanvasScaler on the same object). A canvas below another is nested: it follows its
// parent's placement and sorting unless it overrides the sorting (the sorting layer and order
// are the renderer's). The render system draws a root canvas with every graphic below it: only
// graphics whose mesh is dirty are rebuilt, and graphics outside their masks are left out.
//
//   auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
//   canvas->SetWorldCamera(Camera::main());
//   canvas->sceneObject()->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
class Canvas final : public Renderer {
public:
    Canvas() = default;
    Canvas(const Canvas& other);

    // The camera a root canvas faces; a root canvas without one is not placed.
    [[nodiscard]] Camera* worldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera) { camera_ = camera; }
    // The maths of the root canvas's camera on the current screen; none without a camera.
    [[nodiscard]] std::optional<OrthographicProjection> camera() const;
    [[nodiscard]] float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // Canvas units per output pixel are 1 ÷ scaleFactor.
    [[nodiscard]] float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // A root canvas has no enabled canvas above it.
    [[nodiscard]] bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    [[nodiscard]] Canvas* rootCanvas();
    [[nodiscard]] Canvas* ParentCanvas() const;
    // The canvas whose sorting this one draws with (itself when root or overriding).
    [[nodiscard]] const Canvas& SortingCanvas() const;
    [[nodiscard]] RectTransform* rectTransform() const;

    // Screen pixel (bottom-left origin) to the world point on the canvas plane, and back.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;

    // Applies the scaler and places a root canvas over its camera's view.
    void UpdatePlacement();

    // The enabled root canvases, in the order they were enabled.
    [[nodiscard]] static std::vector<Canvas*> RootCanvases();
    // Places every root canvas and runs every pending layout, so rectangles are current.
    static void ForceUpdateCanvases();

    // A root canvas draws its whole tree; a nested one draws with its root.
    void Submit(DrawList& list, const SortKey& key) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> camera_;
    float planeDistance_ = 10;
    float scaleFactor_ = 1;
    bool overrideSorting_ = false;
};

}  // namespace engine
