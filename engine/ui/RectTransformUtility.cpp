/*
 * Converts a screen pixel to a rectangle's local space by way of the world point its nearest
 * canvas gives; without a canvas the output is left untouched.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen,
                                                   Vector2& local) {
    const Canvas* canvas = rect.sceneObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    const Vector3 point = rect.InverseTransformPoint(canvas->ScreenToWorldPoint(screen));
    local = {point.x, point.y};
    return true;
}

}  // namespace engine
