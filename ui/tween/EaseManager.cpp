/*
 * Computes eased values from a start, an end and a time factor, without keeping any state.
 * EasingFromType picks the function for an EaseType, and the others can be called directly. Most
 * scale a curve running from 0 to 1 by end - start and then add start, so a falling range works
 * like a rising one. The in-out forms double t and join two half-size curves at the midpoint; both
 * halves must give the same value there or the motion jumps.
 */
#include "ui/tween/EaseManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// Must stay kBack + 1: at t = 1 easeInBack multiplies the range by kBackPlusOne - kBack, which has
// to be 1 to land on end. The in-out pair below follows the same rule.
constexpr float kBackPlusOne = 2.70158f;
constexpr float kBackInOut = 2.5949095f;
constexpr float kBackInOutPlusOne = 3.5949095f;
// Equals 2.75 squared, so the first arc of easeOutBounce, kBounce * t * t, reaches exactly 1 at t
// = 1 / 2.75.
constexpr float kBounce = 7.5625f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;  // period / 4

// The quarter-period shift makes this -1 at u = 0, which lets easeOutElastic begin on start and
// easeInElastic finish on end.
float Elastic(float u) { return std::sin((u - kElasticShift) * (2 * kPi) / kElasticPeriod); }

}  // namespace

float EaseManager::EasingFromType(float start, float end, float t, EaseType type) {
    // t is passed on as it is; of the easings chosen here only linear and spring clamp it.
    switch (type) {
        case EaseType::easeInQuad: return easeInQuad(start, end, t);
        case EaseType::easeOutQuad: return easeOutQuad(start, end, t);
        case EaseType::easeInOutQuad: return easeInOutQuad(start, end, t);
        case EaseType::easeInCubic: return easeInCubic(start, end, t);
        case EaseType::easeOutCubic: return easeOutCubic(start, end, t);
        case EaseType::easeInOutCubic: return easeInOutCubic(start, end, t);
        case EaseType::easeInQuart: return easeInQuart(start, end, t);
        case EaseType::easeOutQuart: return easeOutQuart(start, end, t);
        case EaseType::easeInOutQuart: return easeInOutQuart(start, end, t);
        case EaseType::easeInQuint: return easeInQuint(start, end, t);
        case EaseType::easeOutQuint: return easeOutQuint(start, end, t);
        case EaseType::easeInOutQuint: return easeInOutQuint(start, end, t);
        case EaseType::easeInSine: return easeInSine(start, end, t);
        case EaseType::easeOutSine: return easeOutSine(start, end, t);
        case EaseType::easeInOutSine: return easeInOutSine(start, end, t);
        case EaseType::easeInExpo: return easeInExpo(start, end, t);
        case EaseType::easeOutExpo: return easeOutExpo(start, end, t);
        case EaseType::easeInOutExpo: return easeInOutExpo(start, end, t);
        case EaseType::easeInCirc: return easeInCirc(start, end, t);
        case EaseType::easeOutCirc: return easeOutCirc(start, end, t);
        case EaseType::easeInOutCirc: return easeInOutCirc(start, end, t);
        case EaseType::spring: return spring(start, end, t);
        case EaseType::easeInBounce: return easeInBounce(start, end, t);
        case EaseType::easeOutBounce: return easeOutBounce(start, end, t);
        case EaseType::easeInOutBounce: return easeInOutBounce(start, end, t);
        case EaseType::easeInBack: return easeInBack(start, end, t);
        case EaseType::easeOutBack: return easeOutBack(start, end, t);
        case EaseType::easeInOutBack: return easeInOutBack(start, end, t);
        case EaseType::easeInElastic: return easeInElastic(start, end, t);
        case EaseType::easeOutElastic: return easeOutElastic(start, end, t);
        case EaseType::easeInOutElastic: return easeInOutElastic(start, end, t);
        // Takes EaseType::linear itself as well as punch and unknown numbers.
        default: return linear(start, end, t);
    }
}

float EaseManager::linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EaseManager::clerp(float start, float end, float value) {
    float difference = end - start;
    // From 350 to 10 the difference is -340, which becomes 20, so value 0.5 gives 360. The result
    // is not wrapped back below 360, and only one turn is corrected, so the angles should differ
    // by at most 540.
    if (difference < -180) {
        difference += 360;
    } else if (difference > 180) {
        difference -= 360;
    }
    return start + difference * value;
}

float EaseManager::spring(float start, float end, float value) {
    // The clamp is needed by the power below: a negative 1 - v raised to 2.2 would be NaN.
    float v = std::clamp(value, 0.0f, 1.0f);
    // The sine term fades out as v nears 1 and the last factor shrinks to 1, so the curve ends on
    // end. At v = 0.5 it is already about 1.05, past the end.
    v = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
    return start + (end - start) * v;
}

float EaseManager::easeInQuad(float start, float end, float t) { return (end - start) * t * t + start; }

// For 0 to 100, t = 0.5 gives 75, where easeInQuad gives 25.
float EaseManager::easeOutQuad(float start, float end, float t) { return -(end - start) * t * (t - 2) + start; }

float EaseManager::easeInOutQuad(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * u * u + start;
    u -= 1;
    // At the join u is 0 and this gives start + d / 2, as the first half does. For 0 to 100, t =
    // 0.25 gives 12.5 and t = 0.75 gives 87.5.
    return -d / 2 * (u * (u - 2) - 1) + start;
}

float EaseManager::easeInCubic(float start, float end, float t) { return (end - start) * t * t * t + start; }

float EaseManager::easeOutCubic(float start, float end, float t) {
    // u runs from -1 to 0, so the cube plus 1 rises from 0 to 1; t = 0.5 gives 0.875 of the range.
    const float u = t - 1;
    return (end - start) * (u * u * u + 1) + start;
}

float EaseManager::easeInOutCubic(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * u * u * u + start;
    // Shifting by 2 makes u run from -1 to 0 in the second half, so the bracket below goes from 1
    // to 2.
    u -= 2;
    return d / 2 * (u * u * u + 2) + start;
}

float EaseManager::easeInQuart(float start, float end, float t) { return (end - start) * t * t * t * t + start; }

float EaseManager::easeOutQuart(float start, float end, float t) {
    const float u = t - 1;
    // An even power is positive for negative u, hence the flipped signs compared with
    // easeOutCubic; t = 0.5 gives 0.9375 of the range.
    return -(end - start) * (u * u * u * u - 1) + start;
}

float EaseManager::easeInOutQuart(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * u * u * u * u + start;
    u -= 2;
    return -d / 2 * (u * u * u * u - 2) + start;
}

float EaseManager::easeInQuint(float start, float end, float t) { return (end - start) * t * t * t * t * t + start; }

float EaseManager::easeOutQuint(float start, float end, float t) {
    const float u = t - 1;
    return (end - start) * (u * u * u * u * u + 1) + start;
}

float EaseManager::easeInOutQuint(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * u * u * u * u * u + start;
    u -= 2;
    // At t = 0.75 u is -0.5, which gives 0.984375 of the range.
    return d / 2 * (u * u * u * u * u + 2) + start;
}

float EaseManager::easeInSine(float start, float end, float t) {
    const float d = end - start;
    // The cosine is 1 at t = 0, so adding d cancels -d and the curve begins on start; t = 0.5
    // gives about 0.29 of the range.
    return -d * std::cos(t * (kPi / 2)) + d + start;
}

float EaseManager::easeOutSine(float start, float end, float t) { return (end - start) * std::sin(t * (kPi / 2)) + start; }

float EaseManager::easeInOutSine(float start, float end, float t) {
    return -(end - start) / 2 * (std::cos(kPi * t) - 1) + start;
}

float EaseManager::easeInExpo(float start, float end, float t) {
    // The distance from start doubles with every 0.1 of t: for 0 to 1024 the result is 1 at t = 0,
    // 32 at 0.5 and 1024 at 1.
    return (end - start) * std::pow(2.0f, 10 * (t - 1)) + start;
}

float EaseManager::easeOutExpo(float start, float end, float t) {
    return (end - start) * (1 - std::pow(2.0f, -10 * t)) + start;
}

float EaseManager::easeInOutExpo(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * std::pow(2.0f, 10 * (u - 1)) + start;
    u -= 1;
    return d / 2 * (2 - std::pow(2.0f, -10 * u)) + start;
}

float EaseManager::easeInCirc(float start, float end, float t) {
    // t beyond -1 to 1 makes the square root NaN. For 0 to 100, t = 0.6 gives 20.
    return -(end - start) * (std::sqrt(1 - t * t) - 1) + start;
}

float EaseManager::easeOutCirc(float start, float end, float t) {
    const float u = t - 1;
    return (end - start) * std::sqrt(1 - u * u) + start;
}

float EaseManager::easeInOutCirc(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return -d / 2 * (std::sqrt(1 - u * u) - 1) + start;
    u -= 2;
    // At t = 0.7 u is -0.6 and the root 0.8, giving 0.9 of the range; t = 0.3 gives 0.1.
    return d / 2 * (std::sqrt(1 - u * u) + 1) + start;
}

float EaseManager::easeInBounce(float start, float end, float t) {
    const float d = end - start;
    // Plays easeOutBounce backwards and upside down. It is called with start 0 so that start is
    // added only once.
    return d - easeOutBounce(0, d, 1 - t) + start;
}

float EaseManager::easeOutBounce(float start, float end, float t) {
    const float d = end - start;
    if (t < 1 / 2.75f) return d * (kBounce * t * t) + start;
    if (t < 2 / 2.75f) {
        // Each later arc is the same parabola centred on its own low point and lifted so that it
        // meets its neighbour at 1. Here t = 1 / 2.75 gives 0.25 + 0.75; the next two arcs begin
        // with 0.0625 + 0.9375 and 0.015625 + 0.984375.
        const float u = t - 1.5f / 2.75f;
        return d * (kBounce * u * u + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return d * (kBounce * u * u + 0.9375f) + start;
    }
    const float u = t - 2.625f / 2.75f;
    return d * (kBounce * u * u + 0.984375f) + start;
}

float EaseManager::easeInOutBounce(float start, float end, float t) {
    const float d = end - start;
    // For 0 to 100, t = 0.25 takes easeInBounce at 0.5, which is 23.4375, and halves it to about
    // 11.72.
    if (t < 0.5f) return easeInBounce(0, d, 2 * t) * 0.5f + start;
    return easeOutBounce(0, d, 2 * t - 1) * 0.5f + d * 0.5f + start;
}

float EaseManager::easeInBack(float start, float end, float t) {
    // The bracket is negative until t is about 0.63, so the value first moves away from end: for 0
    // to 100, t = 0.5 gives about -8.8.
    return (end - start) * t * t * (kBackPlusOne * t - kBack) + start;
}

float EaseManager::easeOutBack(float start, float end, float t) {
    const float u = t - 1;
    return (end - start) * (u * u * (kBackPlusOne * u + kBack) + 1) + start;
}

float EaseManager::easeInOutBack(float start, float end, float t) {
    const float d = end - start;
    float u = 2 * t;
    if (u < 1) return d / 2 * (u * u * (kBackInOutPlusOne * u - kBackInOut)) + start;
    u -= 2;
    return d / 2 * (u * u * (kBackInOutPlusOne * u + kBackInOut) + 2) + start;
}

float EaseManager::easeInElastic(float start, float end, float t) {
    const float d = end - start;
    // Without this exact test the formula would miss start by about 0.0005 of the range;
    // easeOutElastic needs its t == 1 test for the same reason at end.
    if (t == 0) return start;
    if (t == 1) return start + d;
    const float u = t - 1;
    return -(d * std::pow(2.0f, 10 * u) * Elastic(u)) + start;
}

float EaseManager::easeOutElastic(float start, float end, float t) {
    const float d = end - start;
    if (t == 0) return start;
    if (t == 1) return start + d;
    return d * std::pow(2.0f, -10 * t) * Elastic(t) + d + start;
}

float EaseManager::easeInOutElastic(float start, float end, float t) {
    const float d = end - start;
    if (t == 0) return start;
    const float u = 2 * t;
    if (u == 2) return start + d;
    const float v = u - 1;
    if (u < 1) return -0.5f * (d * std::pow(2.0f, 10 * v) * Elastic(v)) + start;
    // At the join v is 0 and Elastic gives -1, so both halves yield start + d / 2.
    return d * std::pow(2.0f, -10 * v) * Elastic(v) * 0.5f + d + start;
}

float EaseManager::punch(float amplitude, float value) {
    // The sine is not 0 at value 1, so the end is forced to rest. In between, value 0.075 gives
    // about 0.59 of amplitude and 0.225 about -0.21.
    if (value == 0 || value == 1) return 0;
    return amplitude * std::pow(2.0f, -10 * value) * std::sin(value * (2 * kPi) / kElasticPeriod);
}

}  // namespace ui
