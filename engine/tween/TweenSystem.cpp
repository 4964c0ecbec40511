#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
TweenSystem* current = nullptr;
}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(&engine) {
    engine_->AddSystem(*this);
    current = this;
}

TweenSystem::~TweenSystem() {
    engine_->RemoveSystem(*this);
    if (current == this) current = nullptr;
}

TweenSystem* TweenSystem::Current() {
    return current;
}

void TweenSystem::Launch(const std::shared_ptr<Tween>& tween) {
    if (!current) {
        Debug::LogError("Tween made with no TweenSystem running: create one for the engine first");
        return;
    }
    current->Add(tween);
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Kill callbacks may make or kill tweens: walk a snapshot.
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (tween->inSequence() || !tween->isActive() || tween->targetKey() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return tween->isActive() && !tween->inSequence();
    }));
}

// Tweens made during the pass (in callbacks) wait for the next frame: the count is taken first.
// Killed tweens and tweens taken into a sequence leave the list after the pass.
int TweenSystem::KillAll() {
    int killed = 0;
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;  // kill callbacks may change the list
    for (const auto& tween : snapshot) {
        if (tween->inSequence() || !tween->isActive()) continue;
        tween->Kill(false);
        ++killed;
    }
    return killed;
}

void TweenSystem::OnTweens() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->inSequence()) continue;
        tween->Advance(tween->timeKind() == TimeKind::Real ? real : scaled);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive() || tween->inSequence(); });
}

}  // namespace engine
