#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/tween/UITweenEventInterface.h"

namespace ui {

// Turns its target by the Euler angles `hover` (degrees) while the pointer is over it and by
// `pressed` while pressed, and back on exit and release, each time along the shorter arc.
class UIButtonRotation : public engine::Behaviour, public UITweenEventInterface {
public:
    void Start() override { Init(); }
    void OnDisable() override;

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    engine::Ref<engine::Transform> tweenTarget;  // none: this object
    engine::Vector3 hover{0, 0, 0};
    engine::Vector3 pressed{0, 0, 0};
    float duration = 0.2f;  // seconds

private:
    void Init();
    void TweenTo(engine::Quaternion rotation);

    engine::Quaternion mRot = engine::Quaternion::Identity();
    bool mStarted = false;
};

}  // namespace ui
