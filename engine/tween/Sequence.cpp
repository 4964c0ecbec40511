#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    TweenSystem::Launch(sequence);
    return sequence;
}

bool Sequence::Accepts(const std::shared_ptr<Tween>& tween) const {
    if (!tween || tween.get() == this) {
        Debug::LogError("Sequence: a part must be another tween");
        return false;
    }
    if (tween->inSequence() || !tween->isActive()) {
        Debug::LogError("Sequence: a tween that is in a sequence already or was killed cannot be added");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(duration(), std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    return Insert(lastAppendAt_, std::move(tween));
}

Sequence& Sequence::Insert(float seconds, std::shared_ptr<Tween> tween) {
    if (!Accepts(tween)) return *this;
    if (tween->loops() < 0) {
        Debug::LogWarning("Sequence: endless loops cannot be part of a sequence; the part plays once");
        tween->SetLoops(1);
    }
    tween->inSequence_ = true;
    AddPart({.at = std::max(0.0f, seconds), .tween = std::move(tween), .callback = {}});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SetDuration(duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return InsertCallback(duration(), std::move(action));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> action) {
    AddPart({.at = std::max(0.0f, seconds), .tween = {}, .callback = std::move(action)});
    return *this;
}

void Sequence::AddPart(Part part) {
    lastAppendAt_ = part.at;
    const float end = part.at + (part.tween ? part.tween->totalDuration() : 0.0f);
    SetDuration(std::max(duration(), end));
    auto after = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                  [](float at, const Part& existing) { return at < existing.at; });
    parts_.insert(after, std::move(part));
}

void Sequence::OnRestart() {
    renderedCycle_ = -1;
    renderedTime_ = -1;
    for (Part& part : parts_)
        if (part.tween) part.tween->Restart();
}

// Parts are shown in time order, so of two tweens of one property the later-starting one wins.
void Sequence::Render(float cycleTime, int cycle) {
    if (cycle != renderedCycle_) {
        if (renderedCycle_ >= 0) OnRestart();
        renderedCycle_ = cycle;
    }
    const bool forward = cycleTime >= renderedTime_;
    const float from = renderedTime_;
    renderedTime_ = cycleTime;
    for (Part& part : parts_) {
        if (part.callback) {
            if (forward && part.at > from && part.at <= cycleTime) part.callback();
            if (!isActive()) return;
            continue;
        }
        Tween& tween = *part.tween;
        const float local = cycleTime - part.at;
        if (local < 0 && !tween.started_) continue;
        tween.Seek(std::clamp(local, 0.0f, tween.totalDuration()));
        if (!isActive()) return;
    }
}

}  // namespace engine
