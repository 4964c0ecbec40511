#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeKind.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

enum class LoopType {
    Restart,  // every cycle runs from the start again
    Yoyo,     // odd cycles run backwards
};

// A timed change: a property tween or a sequence. Tweens are made by the factories below (or by
// Sequence::Create), owned by the running TweenSystem and stepped once a frame in its tween step.
// Settings return the tween so they chain; change them before the tween starts (after its delay).
// A tween with a target ends quietly (no callbacks, no further writes) once the target is destroyed.
//
//   Tween::Move(*box->transform(), {2, 0, 0}, 0.5f)->SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::KillTarget(box->transform());
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // Eases through a keyframe curve over time 0..1 instead of a named ease.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // `loops` cycles in all; -1 repeats for ever (not inside a sequence).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Scaled (game) time stops at time scale 0; Real goes on.
    Tween& SetTimeKind(TimeKind kind);
    // The object the tween works on, for KillTarget and for the quiet end on destruction.
    Tween& SetTarget(Object* target);
    // After the last cycle (or Kill with complete).
    Tween& OnComplete(std::function<void()> action);
    // When the tween ends in any way but through a destroyed target, after OnComplete.
    Tween& OnKill(std::function<void()> action);

    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Ends the tween; with `complete` it first jumps to its end and reports completion.
    void Kill(bool complete = false);

    [[nodiscard]] bool isPlaying() const { return playing_ && !killed_; }
    [[nodiscard]] bool isActive() const { return !killed_; }
    [[nodiscard]] bool isComplete() const { return completed_; }
    [[nodiscard]] float duration() const { return duration_; }
    [[nodiscard]] float delay() const { return delay_; }
    [[nodiscard]] int loops() const { return loops_; }
    [[nodiscard]] TimeKind timeKind() const { return timeKind_; }
    // Delay plus every cycle; infinite for endless loops.
    [[nodiscard]] float totalDuration() const;
    [[nodiscard]] const Object* targetKey() const { return targetKey_; }
    [[nodiscard]] bool inSequence() const { return inSequence_; }

    // Kills every running tween whose target is `target`; returns how many.
    static int KillTarget(const Object* target, bool complete = false);

    // Value tweens through a getter and a setter (float, Vector2, Vector3, Color).
    template <class T>
    static std::shared_ptr<Tween> To(std::function<T()> getter, std::function<void(T)> setter, T to,
                                     float seconds);

    static std::shared_ptr<Tween> Move(Transform& transform, Vector3 to, float seconds);
    static std::shared_ptr<Tween> LocalMove(Transform& transform, Vector3 to, float seconds);
    static std::shared_ptr<Tween> Scale(Transform& transform, Vector3 to, float seconds);
    // Sets the scale to `from` at once and tweens back to the scale it had.
    static std::shared_ptr<Tween> ScaleFrom(Transform& transform, Vector3 from, float seconds);
    // Rotation to Euler angles in degrees, each axis the short way round.
    static std::shared_ptr<Tween> Rotate(Transform& transform, Vector3 eulerTo, float seconds);
    static std::shared_ptr<Tween> LocalRotate(Transform& transform, Vector3 eulerTo, float seconds);
    // A swing of the local position or scale towards `punch` and back, `vibrato` swings, each
    // backward swing `elasticity` (0..1) of the forward one; ends where it started.
    static std::shared_ptr<Tween> PunchPosition(Transform& transform, Vector3 punch, float seconds,
                                                int vibrato = 10, float elasticity = 1);
    static std::shared_ptr<Tween> PunchScale(Transform& transform, Vector3 punch, float seconds,
                                             int vibrato = 10, float elasticity = 1);
    // Random offsets of the local position or scale up to `strength`, fading out; ends where it started.
    static std::shared_ptr<Tween> ShakePosition(Transform& transform, float seconds, Vector3 strength,
                                                int vibrato = 10);
    static std::shared_ptr<Tween> ShakeScale(Transform& transform, float seconds, Vector3 strength,
                                             int vibrato = 10);

    // UI forms: the anchored position, a graphic's colour or alpha, a group's alpha, a fill.
    static std::shared_ptr<Tween> AnchoredMove(RectTransform& rect, Vector2 to, float seconds);
    static std::shared_ptr<Tween> ColorOf(Graphic& graphic, Color to, float seconds);
    static std::shared_ptr<Tween> Fade(Graphic& graphic, float alpha, float seconds);
    static std::shared_ptr<Tween> Fade(CanvasGroup& group, float alpha, float seconds);
    static std::shared_ptr<Tween> Fill(Image& image, float amount, float seconds);

protected:
    explicit Tween(float duration);

    // Once, when the tween first reaches its start (after its delay): capture start values.
    virtual void OnStart() {}
    // Shows the tween at `cycleTime` seconds into a cycle (already mirrored for yoyo cycles).
    virtual void Render(float cycleTime, int cycle) = 0;
    // The tween is played again from its start (a looping sequence restarts its parts).
    virtual void OnRestart() {}
    // The eased fraction of a cycle time.
    [[nodiscard]] float EasedFraction(float cycleTime) const;
    // True when the tween has a target and it is gone.
    [[nodiscard]] bool TargetLost() const { return hasTarget_ && !target_; }
    void SetDuration(float seconds) { duration_ = seconds; }

private:
    friend class TweenSystem;
    friend class Sequence;

    // Advances by `seconds` of the tween's clock (the system's step).
    void Advance(float seconds);
    // Shows the tween at `seconds` since its start, delay included (a sequence's step).
    void Seek(float seconds);
    void GoTo(float elapsed);
    void Finish();
    void EndQuietly() { killed_ = true; }
    void Restart();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    TimeKind timeKind_ = TimeKind::Scaled;
    Ref<Object> target_;
    const Object* targetKey_ = nullptr;  // identity only, never dereferenced
    bool hasTarget_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;

    float clock_ = 0;    // seconds since the tween was first stepped, delay included
    float elapsed_ = 0;  // seconds after the delay
    int lastCycle_ = -1;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
};

}  // namespace engine

#include "engine/tween/PropertyTween.h"
