#pragma once

#include "ui/tween/UIButtonTween.h"

namespace ui {

// Scales its target to `hover` while the pointer is over it and to `pressed` while pressed
// (absolute scales), and back to the scale it had at start.
class UIButtonScale : public UIButtonTween {
public:
    UIButtonScale() : UIButtonTween({1, 1, 1}, {0.95f, 0.95f, 0.95f}, 0.1f) {}
    UIButtonScale(const UIButtonScale& other) = default;

protected:
    void RecordRest(engine::Transform& target) override { mScale = target.localScale(); }
    void TweenTo(engine::SceneObject& target, Pose pose) override;
    void PutAtRest(engine::SceneObject& target) override;

private:
    engine::Vector3 mScale;
};

}  // namespace ui
