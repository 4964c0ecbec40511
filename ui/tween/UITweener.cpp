/*
 * Moves a factor between 0 and 1 over time and hands the eased, curve-shaped value to the derived
 * kind's OnUpdate. Update adds amountPerDelta times the elapsed time, folds the result back for
 * the repeating styles, and calls Finish when a Once pass leaves the range. The direction is the
 * sign of mAmountPerDelta, which Play and Toggle change. Finish holds the entries in mTemp while
 * they run, and the static current lets one tweener at a time run its entries.
 */
#include "ui/tween/UITweener.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Time.h"
#include "ui/tween/EaseManager.h"
#include "ui/tween/RealTime.h"

namespace ui {
namespace {

// Counts from 1, which leaves 0 to default-made entries; those have no method and so equal one
// another.
std::uint64_t NextEntryId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

FinishEntry::FinishEntry(std::function<void()> action, bool isOneShot)
    : callback(std::move(action)), oneShot(isOneShot), id_(NextEntryId()) {}

FinishEntry::FinishEntry(const engine::Object* owner, std::string methodName, std::function<void()> action,
                         bool isOneShot)
    : callback(std::move(action)), oneShot(isOneShot), target(owner), method(std::move(methodName)),
      id_(NextEntryId()) {}

bool operator==(const FinishEntry& a, const FinishEntry& b) {
    if (!a.method.empty() || !b.method.empty()) return a.target == b.target && a.method == b.method;
    return a.id_ == b.id_;
}

engine::AnimationCurve UITweener::DefaultCurve() {
    return engine::AnimationCurve{engine::Keyframe(0, 0, 0, 1), engine::Keyframe(1, 1, 1, 0)};
}

// A changed duration keeps the sign: in reverse, a new duration of 0.25 gives -4 per second. Zero
// or less takes a step of 1000 instead of dividing.
float UITweener::amountPerDelta() {
    if (duration != mDuration) {
        mDuration = duration;
        const float step = duration > 0 ? 1 / duration : 1000.0f;
        mAmountPerDelta = mAmountPerDelta < 0 ? -step : step;
    }
    return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float factor) { mFactor = std::clamp(factor, 0.0f, 1.0f); }

Direction UITweener::direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

// The first frame updates twice: here and in the frame's regular update.
void UITweener::Start() { Update(); }

void UITweener::Update() {
    const float delta = ignoreTimeScale ? RealTime::deltaTime() : engine::Time::deltaTime();
    const float time = ignoreTimeScale ? RealTime::time() : static_cast<float>(engine::Time::time());
    if (!mStarted) {
        mStarted = true;
        // With delay 0.5 and a first update at 10.0, the factor stays put until 10.5.
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    mFactor += amountPerDelta() * delta;
    if (style == Style::Loop) {
        if (mFactor > 1) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        // The overshoot is carried into the way back: 1.2 becomes 0.8, and -0.3 becomes 0.3.
        if (mFactor > 1) {
            mFactor = 1 - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // The bounds are strict: a factor of exactly 1 is sampled as unfinished, and the next update
    // that moves it past 1 ends the pass.
    if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
        Finish();
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::Finish() {
    // No duration: straight to the end, even on a frame that took no time.
    if (duration == 0) mFactor = mAmountPerDelta < 0 ? 0.0f : 1.0f;
    mFactor = std::clamp(mFactor, 0.0f, 1.0f);
    Sample(mFactor, true);
    if (duration == 0 || (mFactor == 1 && mAmountPerDelta > 0) || (mFactor == 0 && mAmountPerDelta < 0)) {
        // Done before the entries run, so a callback that plays this tweener again is not undone.
        SetEnabled(false);
    }
    // This also holds when a callback ends the same tweener again, which keeps mTemp from being
    // replaced in the middle of its run.
    if (current) return;
    current = this;
    if (!onFinished.empty()) {
        mTemp = std::move(onFinished);
        onFinished.clear();
        RunFinishEntries(mTemp);
        for (const FinishEntry& entry : mTemp) {
            // Entries added by callbacks are in onFinished already, so the kept ones go behind
            // them and equal ones are not doubled.
            if (!entry.oneShot) AddOnFinished(entry);
        }
        mTemp.clear();
    }
    current = nullptr;
}

// Entries may add or remove entries while they run: added ones wait for the next finish, and
// an entry removed from under the index lets the one that took its place run next.
void UITweener::RunFinishEntries(std::vector<FinishEntry>& list) {
    std::size_t index = 0;
    while (index < list.size()) {
        // A copy, since the callback may erase this entry from the list or shift it.
        const FinishEntry entry = list[index];
        if (!entry.callback) {
            ++index;
            continue;
        }
        entry.callback();
        if (index >= list.size()) break;
        if (!(list[index] == entry)) continue;
        if (entry.oneShot) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

void UITweener::OnDisable() { mStarted = false; }

void UITweener::Sample(float factor, bool isFinished) {
    float value = EaseManager::EasingFromType(0, 1, std::clamp(factor, 0.0f, 1.0f), easeType);
    if (animationCurve.length() > 0) value = animationCurve.Evaluate(value);
    OnUpdate(value, isFinished);
}

void UITweener::Play(bool forward) {
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
    // A Once tweener played forward from factor 1 can finish here, callbacks included, before Play
    // returns.
    Update();
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Toggle() {
    if (mFactor > 0) {
        mAmountPerDelta = -amountPerDelta();
    } else {
        mAmountPerDelta = std::abs(amountPerDelta());
    }
    SetEnabled(true);
}

void UITweener::EndAtOnceWithoutDuration() {
    if (duration > 0) return;
    Sample(1, true);
    SetEnabled(false);
}

void UITweener::SetOnFinished(const FinishEntry& entry) { onFinished = {entry}; }

void UITweener::AddOnFinished(const FinishEntry& entry) {
    if (std::find(onFinished.begin(), onFinished.end(), entry) == onFinished.end()) onFinished.push_back(entry);
}

void UITweener::RemoveOnFinished(const FinishEntry& entry) {
    std::erase(onFinished, entry);
    // During a finish this stops an entry that has not run yet, and keeps one that has run from
    // being put back.
    std::erase(mTemp, entry);
}

}  // namespace ui
