#include "ui/tween/UIButtonRotation.h"

#include "ui/tween/TweenRotation.h"

namespace ui {
namespace {

// `to` moved by whole turns to within half a turn of `from`.
float Nearest(float from, float to) {
    while (to - from > 180) to -= 360;
    while (to - from < -180) to += 360;
    return to;
}

}  // namespace

// The tweener interpolates each Euler angle on its own; angles read in [0, 360) would turn the
// long way round across 0, so the end angles are taken within half a turn of the start.
void UIButtonRotation::TweenTo(engine::SceneObject& target, Pose pose) {
    const engine::Quaternion rotation = pose == Pose::Hover     ? mRot * engine::Quaternion::Euler(hover)
                                        : pose == Pose::Pressed ? mRot * engine::Quaternion::Euler(pressed)
                                                                : mRot;
    TweenRotation* tweener = TweenRotation::Begin(&target, duration, rotation, false);
    tweener->easeType = EaseType::linear;
    tweener->to = {Nearest(tweener->from.x, tweener->to.x), Nearest(tweener->from.y, tweener->to.y),
                   Nearest(tweener->from.z, tweener->to.z)};
}

void UIButtonRotation::PutAtRest(engine::SceneObject& target) {
    if (auto* tweener = target.GetComponent<TweenRotation>()) {
        tweener->worldSpace = false;
        tweener->SetValue(mRot);
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
