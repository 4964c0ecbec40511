#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/tween/UITweenEventInterface.h"

namespace ui {

// Base of the button effects. On its first frame it takes its target (none: its own object) and
// the target's resting value; the pointer entering tweens the target to the hover pose, a press
// to the pressed pose, leaving and releasing back to rest, each over `duration` seconds, in local
// space, linear. A click does nothing. Switched off after its first frame, it puts the target at
// rest and stops the target's tweener of its kind.
class UIButtonTween : public engine::Behaviour, public UITweenEventInterface {
public:
    void Start() override { Init(); }
    void OnDisable() override;

    void OnPointerEnter(engine::PointerEventData&) override { Go(Pose::Hover); }
    void OnPointerDown(engine::PointerEventData&) override { Go(Pose::Pressed); }
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override { Go(Pose::Rest); }
    void OnPointerExit(engine::PointerEventData&) override { Go(Pose::Rest); }

    engine::Ref<engine::Transform> tweenTarget;  // none: this object
    engine::Vector3 hover;
    engine::Vector3 pressed;
    float duration;  // seconds

protected:
    enum class Pose { Rest, Hover, Pressed };

    UIButtonTween(engine::Vector3 hoverPose, engine::Vector3 pressedPose, float seconds)
        : hover(hoverPose), pressed(pressedPose), duration(seconds) {}
    UIButtonTween(const UIButtonTween& other) = default;

    // Records the target's resting value.
    virtual void RecordRest(engine::Transform& target) = 0;
    // Starts the kind's tweener on the target towards `pose`, over `duration`.
    virtual void TweenTo(engine::SceneObject& target, Pose pose) = 0;
    // Puts the target at rest and switches its tweener of the kind off.
    virtual void PutAtRest(engine::SceneObject& target) = 0;

private:
    void Init();
    void Go(Pose pose);

    bool mStarted = false;
};

}  // namespace ui
