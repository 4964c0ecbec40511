#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/tween/UITweenEventInterface.h"

namespace ui {

// Moves its target by `hover` while the pointer is over it and by `pressed` while pressed, and
// back on exit and release. The resting position is the one its position tweener drives (the
// anchored position of a UI rectangle, else the local position), so it always comes back there.
class UIButtonOffset : public engine::Behaviour, public UITweenEventInterface {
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
    engine::Vector3 pressed{2, -2, 0};
    float duration = 0.2f;  // seconds

private:
    void Init();
    void TweenTo(engine::Vector3 position);

    engine::Vector3 mPos;
    bool mStarted = false;
};

}  // namespace ui
