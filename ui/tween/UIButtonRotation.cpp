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

void UIButtonRotation::Init() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = transform();
    mRot = tweenTarget->localRotation();
}

// The tweener interpolates each Euler angle on its own; angles read in [0, 360) would turn the
// long way round across 0, so the end angles are taken within half a turn of the start.
void UIButtonRotation::TweenTo(engine::Quaternion rotation) {
    Init();
    if (!tweenTarget) return;
    TweenRotation* tweener = TweenRotation::Begin(tweenTarget->sceneObject(), duration, rotation, false);
    tweener->easeType = EaseType::linear;
    tweener->to = {Nearest(tweener->from.x, tweener->to.x), Nearest(tweener->from.y, tweener->to.y),
                   Nearest(tweener->from.z, tweener->to.z)};
}

void UIButtonRotation::OnPointerEnter(engine::PointerEventData&) { TweenTo(mRot * engine::Quaternion::Euler(hover)); }
void UIButtonRotation::OnPointerDown(engine::PointerEventData&) { TweenTo(mRot * engine::Quaternion::Euler(pressed)); }
void UIButtonRotation::OnPointerUp(engine::PointerEventData&) { TweenTo(mRot); }
void UIButtonRotation::OnPointerExit(engine::PointerEventData&) { TweenTo(mRot); }

void UIButtonRotation::OnDisable() {
    if (!mStarted || !tweenTarget) return;
    if (auto* tweener = tweenTarget->sceneObject()->GetComponent<TweenRotation>()) {
        tweener->worldSpace = false;
        tweener->SetValue(mRot);
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
