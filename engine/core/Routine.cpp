/*
 * Connects coroutines to the scheduler. A wait finds its task through the promise and stores there
 * which frame to resume and when, while awaiting another Routine passes the task on and transfers
 * control directly. A Routine owns its coroutine frame until Release gives it away.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    // The nested frame shares the caller's task, so a wait inside it makes the nested frame the
    // one the scheduler resumes. Its final awaiter later jumps to `continuation`.
    handle_.promise().task = caller.promise().task;
    handle_.promise().continuation = caller;
    return handle_;
}

void Routine::await_resume() {
    // An exception stored by the nested routine resurfaces here, inside the caller's co_await.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace {

detail::RoutineTask& TaskOf(Routine::Handle self) { return *self.promise().task; }

void Wait(Routine::Handle self, detail::WaitKind kind, double until, std::function<bool()> predicate = {}) {
    detail::RoutineTask& task = TaskOf(self);
    task.scheduler->SetWait(task, self, kind, until, std::move(predicate));
}

const TimeState& TimeOf(Routine::Handle self) { return TaskOf(self).scheduler->time(); }

}  // namespace

void NextFrame::await_suspend(Routine::Handle self) const {
    Wait(self, detail::WaitKind::Frames, TimeOf(self).frameCount + 1);
}

void WaitFrames::await_suspend(Routine::Handle self) const {
    // Counts below 1 are raised to 1: in frame 10, WaitFrames{0} ends at frame 11.
    Wait(self, detail::WaitKind::Frames, TimeOf(self).frameCount + (frames < 1 ? 1 : frames));
}

void WaitSeconds::await_suspend(Routine::Handle self) const {
    Wait(self, detail::WaitKind::Scaled, Time::time() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle self) const {
    Wait(self, detail::WaitKind::Real, Time::realtimeSinceStartup() + seconds);
}

void WaitFixedStep::await_suspend(Routine::Handle self) const { Wait(self, detail::WaitKind::FixedStep, 0); }

void WaitUntil::await_suspend(Routine::Handle self) const {
    Wait(self, detail::WaitKind::Until, 0, predicate);
}

}  // namespace engine
