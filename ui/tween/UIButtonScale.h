#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/tween/UITweenEventInterface.h"

namespace ui {

// Scales its target to `hover` while the pointer is over it and to `pressed` while pressed
// (absolute scales), and back to the scale it had at start on exit and release.
class UIButtonScale : public engine::Behaviour, public UITweenEventInterface {
public:
    void Start() override { Init(); }
    void OnDisable() override;

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    engine::Ref<engine::Transform> tweenTarget;  // none: this object
    engine::Vector3 hover{1, 1, 1};
    engine::Vector3 pressed{0.95f, 0.95f, 0.95f};
    float duration = 0.1f;  // seconds

private:
    void Init();
    void TweenTo(engine::Vector3 scale);

    engine::Vector3 mScale;
    bool mStarted = false;
};

}  // namespace ui
