/*
 * Starts a height tween; the sizing itself is in TweenRectSize, on the vertical axis.
 */
#include "ui/tween/TweenHeight.h"

namespace ui {

TweenHeight* TweenHeight::Begin(engine::RectTransform* rect, float duration, int height) {
    auto* tweener = UITweener::Begin<TweenHeight>(rect->sceneObject(), duration);
    tweener->BeginTo(height);
    return tweener;
}

}  // namespace ui
