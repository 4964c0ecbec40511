/*
 * Records the original orders once in Awake, then looks up the nearest canvas above in each late
 * pass and derives the new orders from the recorded ones. Starting from the records keeps repeated
 * passes from adding up.
 */
#include "ui/effects/UIEffectOrder.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace ui {

void UIEffectOrder::Awake() {
    for (engine::Renderer* renderer : sceneObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (dynamic_cast<engine::Canvas*>(renderer)) continue;  // canvases sort as canvases
        // Both lists grow together, because UpdateCanvas pairs them by index.
        renderers.emplace_back(renderer);
        originSortOrder.push_back(renderer->sortingOrder());
    }
    selfCanvas = GetComponent<engine::Canvas>();
    if (selfCanvas) selfCanvasOriginOrder = selfCanvas->sortingOrder();
}

void UIEffectOrder::LateUpdate() {
    canvas = nullptr;
    // The search starts at the parent, so a canvas on this object never serves as its own base.
    for (engine::Transform* above = transform()->parent(); above && !canvas; above = above->parent())
        canvas = above->sceneObject()->GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Debug::LogError("canvas not found in parent");
        return;
    }
    UpdateCanvas();
}

void UIEffectOrder::UpdateCanvas() {
    if (!canvas) return;
    const int base = canvas->sortingOrder() + addSortingOrder;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        renderers[i]->SetSortingLayerID(canvas->sortingLayerID());
        // With a canvas order of 10, addSortingOrder 1 and an original order of 2, the result is
        // 13.
        renderers[i]->SetSortingOrder(base + originSortOrder[i]);
    }
    if (selfCanvas) selfCanvas->SetSortingOrder(base + selfCanvasOriginOrder);
    // Reached only with a canvas, so a failed search is tried again next frame.
    if (once) SetEnabled(false);
}

}  // namespace ui
