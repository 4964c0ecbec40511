#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The time of each phase of one Engine::RunFrame, in milliseconds, in frame order. The physics
// phase is the fixed-step systems' share of the fixed phase (it is inside it, not added to it).
struct FrameProfile {
    enum Phase : std::size_t {
        Poll,         // systems' OnPollEvents: window and input
        Fixed,        // every fixed step: Start, FixedUpdate, systems, fixed-step routines
        Physics,      // the systems' OnFixedStep inside Fixed (physics steps and delivers contacts)
        Update,       // Start and Update
        Routines,     // routines and timed calls
        Tweens,       // systems' OnTweens
        LateUpdate,   // LateUpdate
        Network,      // systems' OnNetworkPoll and the closures posted to the main thread
        Layout,       // systems' OnLayout: UI layout
        Render,       // systems' OnRender
        Teardown,     // freeing destroyed objects, a pending scene load, systems' OnEndOfFrame
        kPhaseCount
    };

    std::array<double, kPhaseCount> milliseconds{};

    // The whole frame: every phase but Physics, which Fixed already holds.
    [[nodiscard]] double Total() const;
    [[nodiscard]] static std::string_view PhaseName(std::size_t phase);
};

// Frame profiles added up, for the average per frame.
class FrameProfileTotals {
public:
    void Add(const FrameProfile& frame);
    [[nodiscard]] long frames() const { return frames_; }
    // Zero everywhere before the first frame.
    [[nodiscard]] FrameProfile Average() const;
    // "frame profile: N frames, average ms per frame" then one line per phase and the total.
    [[nodiscard]] std::string Report() const;

private:
    FrameProfile sum_;
    long frames_ = 0;
};

}  // namespace engine
