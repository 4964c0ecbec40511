#pragma once

namespace foundation {

// A float range set in a scene or by its constructor.
struct RangeFloat {
    float min = 0;  // inclusive
    float max = 1;  // excluded by InsideRange, included by Random

    RangeFloat() = default;
    RangeFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    // min <= value < max.
    [[nodiscard]] bool InsideRange(float value) const { return min <= value && value < max; }
    // Uniform in [min, max] from the shared random stream.
    [[nodiscard]] float Random() const;
};

}  // namespace foundation
