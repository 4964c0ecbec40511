#pragma once

#include "engine/math/Quaternion.h"
#include "ui/tween/UIButtonTween.h"

namespace ui {

// Turns its target by the Euler angles `hover` (degrees) while the pointer is over it and by
// `pressed` while pressed, and back, each time along the shorter arc.
class UIButtonRotation : public UIButtonTween {
public:
    UIButtonRotation() : UIButtonTween({0, 0, 0}, {0, 0, 0}, 0.2f) {}
    UIButtonRotation(const UIButtonRotation& other) = default;

protected:
    void RecordRest(engine::Transform& target) override { mRot = target.localRotation(); }
    void TweenTo(engine::SceneObject& target, Pose pose) override;
    void PutAtRest(engine::SceneObject& target) override;

private:
    engine::Quaternion mRot = engine::Quaternion::Identity();
};

}  // namespace ui
