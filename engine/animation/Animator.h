#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Where the current state of an animator stands. normalizedTime counts passes: 0.5 is halfway
// through the first, 2.25 a quarter into the third (it goes on growing after a non-looping end).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    bool loop = false;
    [[nodiscard]] bool IsName(const std::string& stateName) const { return name == stateName; }
};

// A clip a state plays, with its blend weight.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1;
};

// A state machine of one layer (layer 0): named states, each playing a clip (or none, for one
// second), one current state whose normalised time advances on game time × speed. The first
// state added is the default; Play switches at once.
//
//   auto* animator = object->AddComponent<engine::Animator>();
//   animator->AddState("Idle", std::make_shared<engine::AnimationClip>("idle", 1.0f, true));
//   animator->Play("Idle");
//   if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) { ... }
class Animator : public Behaviour {
public:
    // A state playing `clip` (none: an empty state of one second) at `stateSpeed`.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1);
    // Makes `stateName` current at `normalizedTime`; an unknown name logs an error and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0);
    [[nodiscard]] bool HasState(const std::string& stateName) const;

    // Layer 0 is the only layer; others read as no state.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;

    void Update() override;

    float speed = 1;  // multiplies every state's speed

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        [[nodiscard]] float length() const { return clip ? clip->length : 1.0f; }
    };

    std::vector<State> states_;
    int current_ = -1;
    float normalizedTime_ = 0;
};

}  // namespace engine
