#pragma once

namespace engine {

// The one source of time of an engine: seconds since some start, and the Unix time.
// The engine calls BeginFrame once at the start of every frame, then reads Now.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void BeginFrame() {}
    // Seconds since an arbitrary start; never goes back.
    [[nodiscard]] virtual double Now() const = 0;
    // Seconds since 1970-01-01 UTC, with a fraction.
    [[nodiscard]] virtual double UnixNow() const = 0;
};

// The machine's steady and wall clocks.
class RealClock final : public Clock {
public:
    RealClock();
    [[nodiscard]] double Now() const override;
    [[nodiscard]] double UnixNow() const override;

private:
    double start_;
};

// A clock that moves only when told: by `frameSeconds` at the start of every frame, and by Advance.
// Tests and headless runs use it, so frames are deterministic.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double frameSeconds = 1.0 / 60.0, double unixStart = 1'800'000'000.0)
        : frameSeconds_(frameSeconds), unixStart_(unixStart) {}
    void BeginFrame() override { now_ += frameSeconds_; }
    [[nodiscard]] double Now() const override { return now_; }
    [[nodiscard]] double UnixNow() const override { return unixStart_ + now_; }

    void Advance(double seconds) { now_ += seconds; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    [[nodiscard]] double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    double unixStart_;
    double now_ = 0;
};

}  // namespace engine
