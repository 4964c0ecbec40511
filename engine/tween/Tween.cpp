#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenSystem.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind) {
    timeKind_ = kind;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    targetKey_ = target;
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    onKill_ = std::move(action);
    return *this;
}

float Tween::totalDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::EasedFraction(float cycleTime) const {
    const float t = duration_ > 0 ? std::clamp(cycleTime / duration_, 0.0f, 1.0f) : 1.0f;
    return curve_ ? curve_->Evaluate(t) : EvaluateEase(ease_, t);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (!started_) {
            started_ = true;
            OnStart();
        }
        const int cycle = loops_ < 0 ? std::max(lastCycle_, 0) : loops_ - 1;
        const bool mirrored = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
        Render(mirrored ? 0.0f : duration_, cycle);
        completed_ = true;
        if (onComplete_) onComplete_();
    }
    killed_ = true;
    if (onKill_) onKill_();
}

int Tween::KillTarget(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillTarget(target, complete) : 0;
}

void Tween::Advance(float seconds) {
    if (killed_ || !playing_) return;
    if (TargetLost()) {
        EndQuietly();
        return;
    }
    Seek(clock_ + seconds);
}

void Tween::Seek(float seconds) {
    clock_ = seconds;
    if (clock_ < delay_ && !started_) return;
    GoTo(std::max(0.0f, clock_ - delay_));
}

void Tween::GoTo(float elapsed) {
    if (!started_) {
        started_ = true;
        OnStart();
    }
    elapsed_ = elapsed;
    const bool endless = loops_ < 0;
    const bool done = !endless && elapsed_ >= duration_ * static_cast<float>(loops_);
    int cycle = 0;
    float cycleTime = duration_;
    if (done) {
        cycle = loops_ - 1;
    } else if (duration_ > 0) {
        cycle = static_cast<int>(std::floor(elapsed_ / duration_));
        cycleTime = elapsed_ - static_cast<float>(cycle) * duration_;
    }
    auto show = [this](float time, int at) {
        const bool mirrored = loopType_ == LoopType::Yoyo && at % 2 == 1;
        Render(mirrored ? duration_ - time : time, at);
    };
    // A cycle left behind within one step still shows its end before the next begins.
    if (lastCycle_ >= 0 && cycle > lastCycle_) show(duration_, lastCycle_);
    lastCycle_ = cycle;
    show(cycleTime, cycle);
    if (!done || completed_) return;
    completed_ = true;
    if (inSequence_) {
        if (onComplete_) onComplete_();
    } else {
        Finish();
    }
}

void Tween::Finish() {
    if (onComplete_) onComplete_();
    killed_ = true;
    if (onKill_) onKill_();
}

void Tween::Restart() {
    clock_ = 0;
    elapsed_ = 0;
    lastCycle_ = -1;
    completed_ = false;
    OnRestart();
}

}  // namespace engine
