/*
 * Starts a width tween; the sizing itself is in TweenRectSize, on the horizontal axis.
 */
#include "ui/tween/TweenWidth.h"

namespace ui {

TweenWidth* TweenWidth::Begin(engine::RectTransform* rect, float duration, int width) {
    auto* tweener = UITweener::Begin<TweenWidth>(rect->sceneObject(), duration);
    tweener->BeginTo(width);
    return tweener;
}

}  // namespace ui
