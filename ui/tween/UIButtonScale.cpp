/*
 * Tweens a button's scale between its poses, with mScale as the resting one.
 */
#include "ui/tween/UIButtonScale.h"

#include "ui/tween/TweenScale.h"

namespace ui {

void UIButtonScale::TweenTo(engine::SceneObject& target, Pose pose) {
    const engine::Vector3 scale = pose == Pose::Hover ? hover : pose == Pose::Pressed ? pressed : mScale;
    TweenScale::Begin(&target, duration, scale)->easeType = EaseType::linear;
}

void UIButtonScale::PutAtRest(engine::SceneObject& target) {
    if (auto* tweener = target.GetComponent<TweenScale>()) {
        tweener->SetValue(mScale);
        // Stops a running tween from overwriting the scale just restored.
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
