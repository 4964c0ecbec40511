/*
 * Turns pointer events into tweens.
 */
#include "ui/tween/UIButtonTween.h"

namespace ui {

void UIButtonTween::Init() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = transform();
    // Must precede the first tween, or a half-tweened value would be recorded as rest.
    RecordRest(*tweenTarget);
}

void UIButtonTween::Go(Pose pose) {
    Init();
    if (tweenTarget) TweenTo(*tweenTarget->sceneObject(), pose);
}

void UIButtonTween::OnDisable() {
    // Before Init no resting value exists to restore.
    if (mStarted && tweenTarget) PutAtRest(*tweenTarget->sceneObject());
}

}  // namespace ui
