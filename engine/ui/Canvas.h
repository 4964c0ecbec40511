#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/OrthographicProjection.h"

namespace engine {

class RectTransform;

// The root of a UI tree, drawn in camera space: a root canvas covers the view of its camera at
// `planeDistance` in front of it, so UI and world sprites share world coordinates. The canvas
// rectangle measures the output in canvas units (pixels ÷ scale factor, the scale factor coming
// from a CanvasScaler on the same object). A canvas below another is nested: it follows its
// parent's placement and sorting unless it overrides the sorting.
//
//   auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
//   canvas->SetCamera(camera);  // an OrthographicProjection
//   canvas->sceneObject()->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
class Canvas final : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& other);

    // The camera a root canvas faces; a root canvas without one is not placed.
    void SetCamera(const OrthographicProjection& camera) { camera_ = camera; }
    [[nodiscard]] const std::optional<OrthographicProjection>& camera() const;
    [[nodiscard]] float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // Canvas units per output pixel are 1 ÷ scaleFactor.
    [[nodiscard]] float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    [[nodiscard]] int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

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

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<OrthographicProjection> camera_;
    float planeDistance_ = 10;
    float scaleFactor_ = 1;
    bool overrideSorting_ = false;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
