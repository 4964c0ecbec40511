#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "ui/tween/EaseType.h"

namespace ui {

// Which way a tweener runs.
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

// A callback run when a tweener's Once pass ends. An entry bound to a component's method names
// that target and method; two entries are equal when they name the same target and method, or
// are copies of one entry (two entries made from separate callbacks are never equal).
struct FinishEntry {
    FinishEntry() = default;
    FinishEntry(std::function<void()> action, bool isOneShot = false);
    // An entry naming `methodName` of `owner`, run through `action`.
    FinishEntry(const engine::Object* owner, std::string methodName, std::function<void()> action,
                bool isOneShot = false);

    std::function<void()> callback;
    bool oneShot = false;
    const engine::Object* target = nullptr;  // identity only
    std::string method;

    friend bool operator==(const FinishEntry& a, const FinishEntry& b);

private:
    std::uint64_t id_ = 0;  // shared by copies
};

// Animates one property of its object from a start to an end value: `duration` seconds a pass
// after `delay`, eased by `easeType`, then shaped by `animationCurve`, played once, looping or
// back and forth, on real time (`ignoreTimeScale`) or game time. A kind derives from it and
// applies the shaped factor in OnUpdate. A Once pass that ends disables the tweener and runs the
// finish entries; a tweener that ends inside another's finish callbacks keeps its entries for
// its next end.
//
//   auto* scale = UITweener::Begin<TweenScale>(button, 0.2f);
//   scale->AddOnFinished([] { engine::Debug::Log("grown"); });
class UITweener : public engine::Behaviour {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Plays from where it is, forward or in reverse; enables it and updates it once at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 in reverse); the delay counts again.
    void ResetToBeginning();
    // Turns the direction round (forward when at 0) and enables it.
    void Toggle();
    // Applies `factor` (clamped to 0..1) through the easing and the curve now.
    void Sample(float factor, bool isFinished);

    // Factor change per second; its sign is the direction. Recomputed when `duration` changed.
    float amountPerDelta();
    [[nodiscard]] float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);
    [[nodiscard]] Direction direction();

    void SetOnFinished(std::function<void()> callback) { SetOnFinished(FinishEntry(std::move(callback))); }
    void SetOnFinished(const FinishEntry& entry);
    void AddOnFinished(std::function<void()> callback) { AddOnFinished(FinishEntry(std::move(callback))); }
    // Appends a copy unless an equal entry is there already.
    void AddOnFinished(const FinishEntry& entry);
    // Removes it from the list and, during a finish, from the entries being run.
    void RemoveOnFinished(const FinishEntry& entry);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Prepares the first T on `go` (or the first of group 0 when the first is in another group),
    // adding one when there is none: not started, factor 0, forward, Once, the default curve,
    // `duration` seconds, enabled.
    template <class T>
    static T* Begin(engine::SceneObject* go, float duration);

    // The identity on [0, 1], flat outside.
    [[nodiscard]] static engine::AnimationCurve DefaultCurve();

    static inline UITweener* current = nullptr;  // the tweener whose finish entries are running

    EaseType easeType = EaseType::linear;
    Style style = Style::Once;
    engine::AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    float delay = 0;     // seconds before it moves
    float duration = 1;  // seconds of one pass
    bool steeperCurves = false;  // kept as set; has no effect
    int tweenGroup = 0;
    std::vector<FinishEntry> onFinished;

protected:
    UITweener() = default;
    UITweener(const UITweener& other) = default;

    // Applies the shaped factor to the property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // The end of a Begin: with no time to take, the end value at once and the tweener off.
    void EndAtOnceWithoutDuration();

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    std::vector<FinishEntry> mTemp;

private:
    void Finish();
    static void RunFinishEntries(std::vector<FinishEntry>& list);
};

template <class T>
T* UITweener::Begin(engine::SceneObject* go, float duration) {
    T* tweener = go->GetComponent<T>();
    if (tweener && tweener->tweenGroup != 0) {
        tweener = nullptr;
        for (T* candidate : go->GetComponents<T>()) {
            if (candidate->tweenGroup == 0) {
                tweener = candidate;
                break;
            }
        }
    }
    if (!tweener) tweener = go->AddComponent<T>();
    tweener->mStarted = false;
    tweener->duration = duration;
    tweener->mFactor = 0;
    tweener->mAmountPerDelta = std::abs(tweener->amountPerDelta());
    tweener->style = Style::Once;
    tweener->animationCurve = DefaultCurve();
    tweener->SetEnabled(true);
    return tweener;
}

}  // namespace ui
