/*
 * Adds up the phase times of profiled frames and turns them into per-frame averages and a text
 * table. Report prints what Average returns, and its total row leaves Physics out just as a single
 * frame's total does.
 */
#include "engine/core/FrameProfile.h"

#include <cstdio>

namespace engine {

// With Fixed at 3 ms, 2 ms of it Physics, the two together count as 3, not 5.
double FrameProfile::Total() const {
    double total = 0;
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase)
        if (phase != Physics) total += milliseconds[phase];
    return total;
}

std::string_view FrameProfile::PhaseName(std::size_t phase) {
    // The order must match the Phase enum, since the index is the phase. The leading blanks show
    // physics as a part of fixed.
    static constexpr std::array<std::string_view, kPhaseCount> names{
        "poll", "fixed", "  physics", "update", "routines", "tweens", "late update", "network", "layout", "render",
        "teardown"};
    return phase < kPhaseCount ? names[phase] : std::string_view("?");
}

void FrameProfileTotals::Add(const FrameProfile& frame) {
    for (std::size_t phase = 0; phase < FrameProfile::kPhaseCount; ++phase)
        sum_.milliseconds[phase] += frame.milliseconds[phase];
    ++frames_;
}

FrameProfile FrameProfileTotals::Average() const {
    FrameProfile average;
    // Without this return, 0 / 0 would fill the averages with NaN.
    if (frames_ == 0) return average;
    for (std::size_t phase = 0; phase < FrameProfile::kPhaseCount; ++phase)
        average.milliseconds[phase] = sum_.milliseconds[phase] / static_cast<double>(frames_);
    return average;
}

std::string FrameProfileTotals::Report() const {
    const FrameProfile average = Average();
    std::string report = "frame profile: " + std::to_string(frames_) + " frames, average ms per frame\n";
    char line[64];
    for (std::size_t phase = 0; phase < FrameProfile::kPhaseCount; ++phase) {
        // Passing data() to %s works because the names are string literals, which end in a null
        // character.
        std::snprintf(line, sizeof line, "  %-12s %9.4f\n", FrameProfile::PhaseName(phase).data(), average.milliseconds[phase]);
        report += line;
    }
    std::snprintf(line, sizeof line, "  %-12s %9.4f\n", "total", average.Total());
    report += line;
    return report;
}

}  // namespace engine
