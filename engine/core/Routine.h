#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

// A resumable timed step: a C++20 coroutine returning Routine. Start one with
// Behaviour::StartRoutine (or RoutineScheduler::Start for one that belongs to no behaviour);
// inside, co_await one of the waits below or another Routine, which then runs at once and
// resumes its caller when it ends.
//
//   Routine Blink() {
//       while (true) {
//           sprite->SetEnabled(!sprite->enabled());
//           co_await WaitSeconds{0.5f};
//       }
//   }
//   StartRoutine(Blink());
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;    // the started root this frame belongs to
        std::coroutine_handle<> continuation;  // the awaiting routine, when nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle done) noexcept {
                std::coroutine_handle<> next = done.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to the scheduler.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller's task.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes at the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes after this many frames (1 = next frame).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed (frozen at time scale 0).
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed step (after its physics).
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes at the first routine step in which the predicate is true (tested from the next frame on).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
