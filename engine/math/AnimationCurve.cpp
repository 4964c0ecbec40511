/*
 * Builds keyframe curves and evaluates them with cubic Hermite segments. The constructors, and
 * through them the static factories, insert keys by way of AddKey, which keeps times sorted and
 * distinct. Evaluate's binary search depends on that order, and Hermite and Slope divide by the
 * time between two neighbouring keys, which must not be zero.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // Holds the left key's value for the whole segment; an infinite tangent in the formula below
    // would give infinities or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    // Progress through the segment, 0 at from and 1 at to.
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s covers the whole segment, hence the factor span.
    // Between flat keys (0, 0) and (2, 4), time 1 gives s = 0.5, h01 = 0.5 and the value 2.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero; a single key holds valueStart everywhere.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The cubic becomes a straight line when both tangents facing the segment equal its slope.
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope},
                          Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key after time; its predecessor exists because time is past the first key.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // At the exact time of an inner key the segment starting there is used, so a stepped curve
    // jumps at the key itself.
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // Taken before the insertion, which invalidates the iterator.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length() || keys_.size() < 2) return;
    Keyframe& key = keys_[index];
    float tangent;
    if (index == 0) {
        tangent = Slope(key, keys_[1]);
    } else if (index == length() - 1) {
        tangent = Slope(keys_[index - 1], key);
    } else {
        const float incoming = Slope(keys_[index - 1], key);
        const float outgoing = Slope(key, keys_[index + 1]);
        const float w = std::clamp(weight, -1.0f, 1.0f);
        // With slopes 10 and -5, weight 0 gives 5 - 2.5 = 2.5 and weight 0.5 gives 2.5 - 3.75 =
        // -1.25.
        tangent = incoming * (1.0f - w) * 0.5f + outgoing * (1.0f + w) * 0.5f;
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

}  // namespace engine
