#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ui {

// Reports once each time the animator's current state (layer 0) reaches its end: in the last
// tenth of a pass, or when a whole pass went by since the last frame. It re-arms when the time
// leaves the last tenth without wrapping.
class AnimatorCheckEnd : public engine::Behaviour {
public:
    using StateEnd = std::function<void(const engine::AnimatorStateInfo& state, const engine::AnimationClip* clip)>;

    void Start() override;
    void Update() override;

    engine::Ref<engine::Animator> animator;  // none: the animator on this object
    StateEnd OnAnimatorStateEnd = [](const engine::AnimatorStateInfo&, const engine::AnimationClip*) {};

private:
    float _lastNormalizedTime = 0;
    bool thisAnimAlreadyEnd = false;
};

}  // namespace ui
