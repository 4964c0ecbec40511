/*
 * Tweens a rectangle's width or height, as axis_ selects, in whole units. Without a rectangle,
 * reads give 0 and writes do nothing.
 */
#include "ui/tween/TweenRectSize.h"

#include <cmath>

namespace ui {

int TweenRectSize::value() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(this);
    if (!rect) return 0;
    const engine::Rect r = rect->rect();
    return static_cast<int>(axis_ == engine::RectTransform::Axis::Vertical ? r.height : r.width);
}

void TweenRectSize::SetValue(int size) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(this))
        rect->SetSizeWithCurrentAnchors(axis_, static_cast<float>(size));
}

void TweenRectSize::OnUpdate(float factor, bool) {
    // From 10 to 15, factor 0.5 gives 12.5, which rounds to 12; factor 1.2 overshoots to 16.
    SetValue(static_cast<int>(std::nearbyint(static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor)));
}

void TweenRectSize::BeginTo(int size) {
    from = value();
    to = size;
    EndAtOnceWithoutDuration();
}

}  // namespace ui
