/*
 * Flattens the tree under a root canvas into a list of graphics, each carrying its canvas, sort
 * key, alpha, raycast flag and clip. Visit hands a Context down by value, updates it from the
 * components of each object, records that object's graphics and then descends. Drawing and
 * raycasting both read the resulting entries, so they agree on order and clipping.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// State inherited on the way down. Each Visit call owns a copy, so what one object changes reaches
// its descendants but not its siblings.
struct Context {
    Canvas* canvas = nullptr;
    int layerValue = 0;
    int order = 0;
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
    RectMask2D* mask = nullptr;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Disjoint inputs collapse to zero size instead of turning inside out: x ranges 0..2 and 5..8
    // give xMin 5 and xMax 5.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Visit(const SceneObject& object, Context context, std::uint32_t& hierarchy,
           std::vector<GraphicEntry>& out) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // A separate first pass settles the context, so a canvas, group or mask affects the graphics
    // on its own object even when it comes after them in the component list.
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        Component* c = component.get();
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->enabled()) {
            context.canvas = canvas;
            const Canvas& sorting = canvas->SortingCanvas();
            context.layerValue = SortingLayer::GetLayerValueFromID(sorting.sortingLayerID());
            context.order = sorting.sortingOrder();
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
            // A group that ignores its parents replaces the inherited values instead of combining
            // with them.
            context.alpha = group->ignoreParentGroups() ? group->alpha() : context.alpha * group->alpha();
            context.blocks = group->ignoreParentGroups() ? group->blocksRaycasts()
                                                         : context.blocks && group->blocksRaycasts();
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c); mask && mask->enabled()) {
            const Rect own = mask->WorldClipRect();
            // The clip narrows with each mask while the mask pointer moves to the nearest one;
            // both are set together, so an entry with a clip has a mask.
            context.clip = context.clip ? Intersect(*context.clip, own) : own;
            context.mask = mask;
        }
    }
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || graphic->IsDestroyed() || !graphic->enabled()) continue;
        out.push_back({.graphic = graphic,
                       .canvas = context.canvas,
                       .key = {context.layerValue, context.order, hierarchy++},
                       .alpha = context.alpha,
                       .blocksRaycasts = context.blocks,
                       .clip = context.clip,
                       .mask = context.mask});
    }
    for (const Transform* child : object.transform()->children())
        Visit(*child->sceneObject(), context, hierarchy, out);
}

}  // namespace

// The counter is not reset here: if one root yields three graphics from 0, the next root of the
// same pass starts at 3.
void CollectGraphics(Canvas& root, std::uint32_t& hierarchy, std::vector<GraphicEntry>& out) {
    Context context;
    Visit(*root.sceneObject(), context, hierarchy, out);
}

}  // namespace engine
