#pragma once

#include "ui/tween/UIButtonTween.h"

namespace ui {

// Moves its target by `hover` while the pointer is over it and by `pressed` while pressed, and
// back. The resting position is the one its position tweener drives (the anchored position of a
// UI rectangle, else the local position), so it always comes back where it was.
class UIButtonOffset : public UIButtonTween {
public:
    UIButtonOffset() : UIButtonTween({0, 0, 0}, {2, -2, 0}, 0.2f) {}
    UIButtonOffset(const UIButtonOffset& other) = default;

protected:
    void RecordRest(engine::Transform& target) override;
    void TweenTo(engine::SceneObject& target, Pose pose) override;
    void PutAtRest(engine::SceneObject& target) override;

private:
    engine::Vector3 mPos;
};

}  // namespace ui
