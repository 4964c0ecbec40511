/*
 * Implements angle, wrapping, smoothing, rounding and power-of-two helpers. The angle functions
 * and PingPong build on Repeat, and the integer roundings share SaturatingToInt.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {
namespace {

int SaturatingToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // Casting an out-of-range float to int is undefined. The bound is 2^31 because a float can't
    // hold INT_MAX exactly.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole < -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    // Takes the shorter way round: from 350 to 10 delta is 20, so the blend ends at 370, not
    // wrapped to 10.
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // Rounding down makes negative input wrap upwards: Repeat(-1, 3) is 2. Clamp catches rounding
    // errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is on the way back: 3 - 1 = 2.
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    // Limiting the distance moves the target closer, so the real one is kept for the overshoot
    // test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float f) {
    const float awayFromZero = std::round(f);
    // Ties go to the even neighbour: 2.5 gives 2 * round(1.25) = 2.
    if (Abs(awayFromZero - f) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return awayFromZero;
}

int Mathf::FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}
int Mathf::RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}

int Mathf::NextPowerOfTwo(int value) {
    // Above 2^30 the next power doesn't fit in an int.
    if (value < 1 || value > (1 << 30)) return 0;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value < 1) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // Ties go up: 6 lies 2 from both 4 and 8 and gives 8.
    return (next - value) <= (value - previous) ? next : previous;
}

}  // namespace engine
