/*
 * Watches the animator's normalised time, whose whole part counts finished passes and whose
 * fraction is the progress within the current one.
 */
#include "ui/effects/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace ui {

void AnimatorCheckEnd::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimatorCheckEnd::Update() {
    if (!animator) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float t = state.normalizedTime;
    const bool passedAWhole = std::floor(t) > std::floor(_lastNormalizedTime);
    // A jump from 0.85 to 1.05 skips the last tenth, but the floor rises from 0 to 1 and still
    // reports the end.
    if (t - std::floor(t) >= 0.9f || passedAWhole) {
        if (!thisAnimAlreadyEnd) {
            thisAnimAlreadyEnd = true;
            const auto clips = animator->GetCurrentAnimatorClipInfo(0);
            OnAnimatorStateEnd(state, clips.empty() ? nullptr : clips.front().clip.get());
        }
    } else {
        thisAnimAlreadyEnd = false;
    }
    _lastNormalizedTime = t;
}

}  // namespace ui
