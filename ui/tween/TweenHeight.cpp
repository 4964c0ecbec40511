#include "ui/tween/TweenHeight.h"

#include <cmath>

namespace ui {

int TweenHeight::value() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(this);
    return rect ? static_cast<int>(rect->rect().height) : 0;
}

void TweenHeight::SetValue(int height) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(this))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, static_cast<float>(height));
}

void TweenHeight::OnUpdate(float factor, bool) {
    SetValue(static_cast<int>(std::nearbyint(static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor)));
}

TweenHeight* TweenHeight::Begin(engine::RectTransform* rect, float duration, int height) {
    auto* tweener = UITweener::Begin<TweenHeight>(rect->sceneObject(), duration);
    tweener->from = tweener->value();
    tweener->to = height;
    if (duration <= 0) {
        tweener->Sample(1, true);
        tweener->SetEnabled(false);
    }
    return tweener;
}

}  // namespace ui
