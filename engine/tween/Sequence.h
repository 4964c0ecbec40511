#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline and played as one tween. Tweens put into a
// sequence leave the system's own list and are played, paused and killed only through it; each
// starts (captures its start value) when the timeline first reaches it. Callbacks fire when the
// timeline passes their time going forward. Build the whole sequence before it starts.
//
//   auto sequence = Sequence::Create();
//   sequence->Append(Tween::Scale(*t, {2, 2, 1}, 0.3f)).AppendInterval(0.5f).AppendCallback(done);
class Sequence final : public Tween {
public:
    // An empty sequence, handed to the running TweenSystem.
    static std::shared_ptr<Sequence> Create();

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start of the last appended or joined part.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At `seconds` from the start.
    Sequence& Insert(float seconds, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float seconds, std::function<void()> action);

protected:
    void Render(float cycleTime, int cycle) override;
    void OnRestart() override;

private:
    struct Part {
        float at = 0;
        std::shared_ptr<Tween> tween;  // or
        std::function<void()> callback;
    };

    Sequence() : Tween(0) {}
    void AddPart(Part part);
    [[nodiscard]] bool Accepts(const std::shared_ptr<Tween>& tween) const;

    std::vector<Part> parts_;  // by time; equal times keep insertion order
    float lastAppendAt_ = 0;
    float renderedTime_ = -1;  // cycle time of the last render; below 0 before the cycle's first
    int renderedCycle_ = -1;
};

}  // namespace engine
