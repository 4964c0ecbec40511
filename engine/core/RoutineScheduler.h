#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeKind.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct TimeState;

namespace detail {

enum class WaitKind { None, Frames, Scaled, Real, FixedStep, Until };

// One started routine: its root frame, the innermost frame that waits, and what it waits for.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> waiting;
    WaitKind wait = WaitKind::None;
    double until = 0;  // time or frame number the wait ends at
    std::function<bool()> predicate;
    Ref<Behaviour> owner;
    bool owned = false;
    uint32_t ownerEpoch = 0;
    bool running = false;
    bool cancelled = false;
};

struct Timer {
    uint64_t id = 0;
    double due = 0;
    double period = -1;  // below 0: once
    TimeKind kind = TimeKind::Scaled;
    std::function<void()> action;
    Ref<Behaviour> owner;
    bool owned = false;
    uint32_t ownerEpoch = 0;
    bool cancelled = false;
};

}  // namespace detail

// Runs the routines and timed calls of one engine. Routines and timers started during a step
// wait for the next step; a stopped one is never resumed again (its frame is freed once it is not
// running).
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine; `owner` (may be null) binds it to a behaviour's object being active.
    RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] size_t RunningCount() const;

    TimerHandle AddTimer(std::function<void()> action, float delay, float period, TimeKind kind,
                         Behaviour* owner = nullptr);
    void CancelTimer(TimerHandle handle);
    void CancelTimersOf(const Behaviour* owner);

    // The routine step of the frame: resumes every wait that has ended, then runs due timers.
    void RunFrameStep();
    // After each fixed step: resumes the routines waiting for it.
    void RunFixedStep();
    // Stops everything (engine shutdown).
    void Clear();

    // Called by the waits, from inside a running routine.
    void SetWait(detail::RoutineTask& task, std::coroutine_handle<> waiting, detail::WaitKind kind, double until,
                 std::function<bool()> predicate = {});
    [[nodiscard]] const TimeState& time() const { return time_; }

private:
    void Resume(detail::RoutineTask& task);
    [[nodiscard]] bool OwnerGone(const detail::RoutineTask& task) const;
    [[nodiscard]] bool WaitOver(const detail::RoutineTask& task) const;
    void RunTimers();
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::vector<std::unique_ptr<detail::Timer>> timers_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
