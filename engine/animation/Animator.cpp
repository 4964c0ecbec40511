#include "engine/animation/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    states_.push_back({std::move(name), std::move(clip), stateSpeed});
    if (current_ < 0) current_ = 0;
}

bool Animator::HasState(const std::string& stateName) const {
    for (const State& state : states_) {
        if (state.name == stateName) return true;
    }
    return false;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            current_ = static_cast<int>(i);
            normalizedTime_ = normalizedTime;
            return;
        }
    }
    Debug::LogError("Animator: no state \"" + stateName + "\" on " + sceneObject()->name());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0 || current_ < 0) return {};
    const State& state = states_[static_cast<std::size_t>(current_)];
    return {state.name, normalizedTime_, state.length(), state.clip && state.clip->loop};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex != 0 || current_ < 0) return {};
    const State& state = states_[static_cast<std::size_t>(current_)];
    if (!state.clip) return {};
    return {AnimatorClipInfo{state.clip, 1}};
}

void Animator::Update() {
    if (current_ < 0) return;
    const State& state = states_[static_cast<std::size_t>(current_)];
    if (state.length() <= 0) return;
    normalizedTime_ += Time::deltaTime() * speed * state.speed / state.length();
}

}  // namespace engine
