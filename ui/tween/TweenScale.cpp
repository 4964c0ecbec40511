/*
 * Scales an object by blending two vectors on each update and writing the result as its local
 * scale.
 */
#include "ui/tween/TweenScale.h"

#include "engine/core/Transform.h"

namespace ui {

engine::Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::SetValue(engine::Vector3 scale) { transform()->SetLocalScale(scale); }

// From 1 to 2, factor 1.1 gives 2.1, so an overshoot reaches the object.
void TweenScale::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

TweenScale* TweenScale::Begin(engine::SceneObject* go, float duration, engine::Vector3 scale) {
    auto* tweener = UITweener::Begin<TweenScale>(go, duration);
    tweener->from = tweener->value();
    tweener->to = scale;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
