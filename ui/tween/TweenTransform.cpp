/*
 * Carries an object from one placement to another. `from` and `to` are read again on each update,
 * so the path follows them if they move; without `from`, a stored start is used.
 */
#include "ui/tween/TweenTransform.h"

#include "engine/math/Mathf.h"

namespace ui {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
    if (!to) return;
    engine::Transform* self = transform();
    // Captured once: reading it on each update would take the already moved object as the start.
    if (!from && !start_) start_ = Placement{self->position(), self->rotation(), self->localScale()};
    const Placement start = from ? Placement{from->position(), from->rotation(), from->localScale()} : *start_;
    self->SetPosition(start.position * (1 - factor) + to->position() * factor);
    self->SetLocalScale(start.scale * (1 - factor) + to->localScale() * factor);
    // At factor 1.1 position and scale go past the end, but the clamp holds rotation at the
    // target's.
    self->SetRotation(engine::Quaternion::Slerp(start.rotation, to->rotation(), engine::Mathf::Clamp01(factor)));
    if (parentWhenFinished && isFinished) self->SetParent(to.Get());
}

TweenTransform* TweenTransform::Begin(engine::SceneObject* go, float duration, engine::Transform* to) {
    return Begin(go, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(engine::SceneObject* go, float duration, engine::Transform* from,
                                      engine::Transform* to) {
    auto* tweener = UITweener::Begin<TweenTransform>(go, duration);
    tweener->from = from;
    tweener->to = to;
    // Makes the next update capture a new start.
    tweener->start_.reset();
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
