/*
 * Rotates an object by blending three Euler angles separately and building a quaternion from them
 * on each update. worldSpace decides which rotation is both read and written.
 */
#include "ui/tween/TweenRotation.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace ui {

engine::Quaternion TweenRotation::value() const {
    return worldSpace ? transform()->rotation() : transform()->localRotation();
}

void TweenRotation::SetValue(engine::Quaternion rotation) {
    if (worldSpace) {
        transform()->SetRotation(rotation);
    } else {
        transform()->SetLocalRotation(rotation);
    }
}

void TweenRotation::OnUpdate(float factor, bool) {
    using engine::Mathf;
    // From 350 to 10 degrees the halfway angle is 180, the long way round. UIButtonRotation shifts
    // `to` by whole turns first: 350 to 370 passes through 360 instead.
    SetValue(engine::Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor), Mathf::Lerp(from.y, to.y, factor),
                                       Mathf::Lerp(from.z, to.z, factor)));
}

TweenRotation* TweenRotation::Begin(engine::SceneObject* go, float duration, engine::Quaternion rot,
                                    bool isWorldSpace) {
    auto* tweener = UITweener::Begin<TweenRotation>(go, duration);
    tweener->from = tweener->value().EulerAngles();
    tweener->to = rot.EulerAngles();
    tweener->worldSpace = isWorldSpace;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
