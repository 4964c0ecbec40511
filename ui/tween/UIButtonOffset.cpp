/*
 * Shifts a button from its recorded rest position.
 */
#include "ui/tween/UIButtonOffset.h"

#include "ui/tween/TweenPosition.h"

namespace ui {

void UIButtonOffset::RecordRest(engine::Transform& target) { mPos = TweenPosition::LocalValueOf(target); }

void UIButtonOffset::TweenTo(engine::SceneObject& target, Pose pose) {
    // Offsets add to mPos, not to the current position, so repeats never accumulate: rest (10, 5)
    // pressed by (2, -2) gives (12, 3).
    const engine::Vector3 offset = pose == Pose::Hover ? hover : pose == Pose::Pressed ? pressed : engine::Vector3();
    TweenPosition::Begin(&target, duration, mPos + offset, false)->easeType = EaseType::linear;
}

void UIButtonOffset::PutAtRest(engine::SceneObject& target) {
    if (auto* tweener = target.GetComponent<TweenPosition>()) {
        // mPos is a local or anchored position, so it must not be written as a world one.
        tweener->worldSpace = false;
        tweener->SetValue(mPos);
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
