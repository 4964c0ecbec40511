#include "ui/tween/TweenWidth.h"

#include <cmath>

namespace ui {

int TweenWidth::value() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(this);
    return rect ? static_cast<int>(rect->rect().width) : 0;
}

void TweenWidth::SetValue(int width) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(this))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(width));
}

void TweenWidth::OnUpdate(float factor, bool) {
    SetValue(static_cast<int>(std::nearbyint(static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor)));
}

TweenWidth* TweenWidth::Begin(engine::RectTransform* rect, float duration, int width) {
    auto* tweener = UITweener::Begin<TweenWidth>(rect->sceneObject(), duration);
    tweener->from = tweener->value();
    tweener->to = width;
    if (duration <= 0) {
        tweener->Sample(1, true);
        tweener->SetEnabled(false);
    }
    return tweener;
}

}  // namespace ui
