#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at a time and the slopes (value per unit time)
// arriving at and leaving the key. An infinite tangent makes the curve step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float timeValue, float valueValue) : time(timeValue), value(valueValue) {}
    constexpr Keyframe(float timeValue, float valueValue, float in, float out)
        : time(timeValue), value(valueValue), inTangent(in), outTangent(out) {}
};

// A curve through keys sorted by time, cubic Hermite between neighbours, holding the first
// and last key's value outside their range. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; a later key at the time of an earlier one is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    // An S-curve with flat ends between the two points.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    // The same value from timeStart to timeEnd.
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    [[nodiscard]] float Evaluate(float time) const;

    // Inserts a key in time order and returns its index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    // A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Sets both tangents of key index to one slope blended from the slopes towards its neighbours:
    // weight 0 takes their mean, -1 the incoming slope, 1 the outgoing one. An end key takes the
    // slope towards its only neighbour.
    void SmoothTangents(int index, float weight);

    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;  // sorted by time, times distinct
};

// A path that rises from 0, overshoots to 2 and settles on 1, flat at both ends:
//   AnimationCurve curve{{0.0f, 0.0f}, {0.2f, 2.0f}, {0.4f, 1.0f}};
//   curve.SmoothTangents(1, 0.0f);
//   float y = curve.Evaluate(elapsed);  // holds 1 after 0.4

}  // namespace engine
