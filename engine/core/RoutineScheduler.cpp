/*
 * Drives coroutines and timed calls from a frame step and a fixed step. Resuming a task runs it
 * until it reaches a wait, which calls back into SetWait to say what to resume and when; a later
 * step checks that condition and resumes it again. Stopping and cancelling mostly just mark
 * entries, and the lists are pruned at the end of the frame step, so code called from a step may
 * start or stop work freely by handle. Owned entries end when their behaviour is destroyed or its
 * activation epoch changes.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void LogRoutineException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(std::string("routine: ") + e.what());
    } catch (...) {
        Debug::LogException("routine: unknown exception");
    }
}

// Waits end this close to their time, so a wait of exactly n frames is not lost to rounding.
constexpr double kTimeTolerance = 1e-6;

double ClockOf(const TimeState& time, TimeKind kind) {
    return kind == TimeKind::Scaled ? time.time : Time::realtimeSinceStartup();
}

}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Runs the routine up to its first wait before returning. An empty routine, or one that ends or is
// stopped during that first run, gives an empty handle.
RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<detail::RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->root = routine.Release();
    // Must be set before Resume, because the first wait reaches the scheduler through this
    // pointer.
    task->root.promise().task = task.get();
    task->waiting = task->root;
    if (owner) {
        task->owner = owner;
        task->owned = true;
        task->ownerEpoch = owner->activationEpoch_;
    }
    // The reference outlives growth of `tasks_` when the routine starts others, since each task
    // has its own heap allocation.
    detail::RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    Resume(started);
    RoutineHandle handle{started.id};
    return started.root ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    // Cleared before resuming, because the coroutine sets its next wait through SetWait during the
    // call; clearing afterwards would erase it.
    task.wait = detail::WaitKind::None;
    task.predicate = nullptr;
    task.running = true;
    // Resumes the innermost waiting frame, not always the root. When a nested routine ends,
    // control passes to its caller within this same call.
    task.waiting.resume();
    task.running = false;
    if (task.root.done()) {
        if (task.root.promise().exception) LogRoutineException(task.root.promise().exception);
        task.cancelled = true;
    }
    // Covers both a finished root and a Stop made by the routine itself, which could not free the
    // frame while it was executing. The handle frees nothing on its own, and emptying `root` lets
    // Compact drop the task.
    if (task.cancelled && task.root) {
        task.root.destroy();
        task.root = {};
    }
}

void RoutineScheduler::SetWait(detail::RoutineTask& task, std::coroutine_handle<> waiting, detail::WaitKind kind,
                               double until, std::function<bool()> predicate) {
    task.waiting = waiting;
    task.wait = kind;
    task.until = until;
    task.predicate = std::move(predicate);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : tasks_) {
        if (task->id != handle.id || task->cancelled) continue;
        task->cancelled = true;
        if (!task->running && task->root) {
            task->root.destroy();
            task->root = {};
        }
    }
}

// Compares Origin rather than Get, so tasks still match an owner that is already marked destroyed.
void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (auto& task : tasks_)
        if (task->owned && task->owner.Origin() == owner) Stop({task->id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& task : tasks_)
        if (task->id == handle.id) return !task->cancelled && !OwnerGone(*task);
    return false;
}

// A task whose owner has gone counts here until a step stops it, though IsRunning already reports
// false.
size_t RoutineScheduler::RunningCount() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->cancelled; });
}

bool RoutineScheduler::OwnerGone(const detail::RoutineTask& task) const {
    if (!task.owned) return false;
    const Behaviour* owner = task.owner.Get();
    // A live owner also counts as gone once its epoch differs from the one stored at the start, so
    // the task does not carry on into a later activation.
    return !owner || owner->activationEpoch_ != task.ownerEpoch;
}

bool RoutineScheduler::WaitOver(const detail::RoutineTask& task) const {
    switch (task.wait) {
        // NextFrame awaited in frame 10 stores 11, so this holds from frame 11 on.
        case detail::WaitKind::Frames: return time_.frameCount >= task.until;
        case detail::WaitKind::Scaled: return time_.time + kTimeTolerance >= task.until;
        case detail::WaitKind::Real: return Time::realtimeSinceStartup() + kTimeTolerance >= task.until;
        case detail::WaitKind::Until: return !task.predicate || task.predicate();
        // RunFixedStep resumes these by their kind alone, without asking here.
        case detail::WaitKind::FixedStep:
        case detail::WaitKind::None: return false;
    }
    return false;
}

// Tasks started during the step are appended past `count` and wait for the next step.
void RoutineScheduler::RunFrameStep() {
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        if (task.cancelled) continue;
        if (OwnerGone(task)) {
            Stop({task.id});
            continue;
        }
        if (task.wait != detail::WaitKind::FixedStep && WaitOver(task)) Resume(task);
    }
    // Timers follow the routines, so a zero-delay timer added by a routine in this step can
    // already fire in it.
    RunTimers();
    Compact();
}

void RoutineScheduler::RunFixedStep() {
    // A routine that awaits another fixed step when resumed is already behind the index, so it
    // advances once per call. Finished tasks stay listed until the next frame step compacts.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        if (task.cancelled || task.wait != detail::WaitKind::FixedStep) continue;
        if (OwnerGone(task)) {
            Stop({task.id});
            continue;
        }
        Resume(task);
    }
}

TimerHandle RoutineScheduler::AddTimer(std::function<void()> action, float delay, float period, TimeKind kind,
                                       Behaviour* owner) {
    auto timer = std::make_unique<detail::Timer>();
    timer->id = nextId_++;
    // `due` is a point on the clock chosen by `kind`, so RunTimers must compare it with that same
    // clock.
    timer->due = ClockOf(time_, kind) + delay;
    timer->period = period;
    timer->kind = kind;
    timer->action = std::move(action);
    if (owner) {
        timer->owner = owner;
        timer->owned = true;
        timer->ownerEpoch = owner->activationEpoch_;
    }
    TimerHandle handle{timer->id};
    timers_.push_back(std::move(timer));
    return handle;
}

void RoutineScheduler::CancelTimer(TimerHandle handle) {
    // Only marks the timer: an action may cancel timers, its own included, while RunTimers is
    // walking the list by index.
    for (auto& timer : timers_)
        if (timer->id == handle.id) timer->cancelled = true;
}

void RoutineScheduler::CancelTimersOf(const Behaviour* owner) {
    for (auto& timer : timers_)
        if (timer->owned && timer->owner.Origin() == owner) timer->cancelled = true;
}

// Timers added by an action wait for the next step; a repeating timer fires at most once a step.
void RoutineScheduler::RunTimers() {
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::Timer* timer = timers_[i].get();
        if (timer->cancelled) continue;
        if (timer->owned) {
            const Behaviour* owner = timer->owner.Get();
            if (!owner || owner->activationEpoch_ != timer->ownerEpoch) {
                timer->cancelled = true;
                continue;
            }
        }
        double now = ClockOf(time_, timer->kind);
        if (now + kTimeTolerance < timer->due) continue;
        if (timer->period >= 0) {
            timer->due += timer->period > 0 ? timer->period : 0;
            // Missed firings are dropped, not caught up. With period 0.5 and due 2.0, a step at
            // 2.1 sets 2.5, but a step at 3.2 sets 3.7. Period 0 fires every step.
            if (timer->due < now) timer->due = now + timer->period;
        } else {
            // A one-shot timer is retired before its action runs, so it cannot fire again even if
            // the action throws.
            timer->cancelled = true;
        }
        std::function<void()> action = timer->action;  // the timer list may grow during the call
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("timed call: ") + e.what());
        }
    }
}

// Called after the step's loops, which rely on indexes staying put. A running task is kept because
// Resume still uses it after the coroutine returns.
void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const auto& t) { return t->cancelled && !t->running && !t->root; });
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

void RoutineScheduler::Clear() {
    for (auto& task : tasks_) {
        if (task->root && !task->running) task->root.destroy();
        task->root = {};
        task->cancelled = true;
    }
    tasks_.clear();
    timers_.clear();
}

}  // namespace engine
