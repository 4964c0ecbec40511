#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Float maths for game code. Angles are in degrees unless a name says radians.
struct Mathf {
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a subnormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    [[nodiscard]] static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    [[nodiscard]] static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // 1 for zero and positive values, -1 for negative ones.
    [[nodiscard]] static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    [[nodiscard]] static constexpr float Min(float a, float b) { return a < b ? a : b; }
    [[nodiscard]] static constexpr float Max(float a, float b) { return a > b ? a : b; }
    [[nodiscard]] static constexpr int Min(int a, int b) { return a < b ? a : b; }
    [[nodiscard]] static constexpr int Max(int a, int b) { return a > b ? a : b; }

    [[nodiscard]] static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    [[nodiscard]] static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp along the shorter arc between two angles.
    [[nodiscard]] static float LerpAngle(float a, float b, float t);
    // The shortest signed difference from current to target, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target);
    // Moves current towards target by at most maxDelta, never past it.
    [[nodiscard]] static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    // Wraps t into [0, length).
    [[nodiscard]] static float Repeat(float t, float length);
    // Goes 0 → length → 0 as t grows, with period 2 * length.
    [[nodiscard]] static float PingPong(float t, float length);
    // Equal within a relative tolerance of 1e-6 (or 8 subnormal steps near zero).
    [[nodiscard]] static bool Approximately(float a, float b);
    // Hermite ease between from and to for t in 0..1.
    [[nodiscard]] static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped approach of current to target within about smoothTime seconds;
    // currentVelocity carries the state between calls. A deltaTime of 0 or less changes nothing.
    [[nodiscard]] static float SmoothDamp(float current, float target, float& currentVelocity,
                                          float smoothTime, float maxSpeed, float deltaTime);

    [[nodiscard]] static float Floor(float f) { return std::floor(f); }
    [[nodiscard]] static float Ceil(float f) { return std::ceil(f); }
    // Nearest whole number; halves go to the even neighbour (2.5 → 2, 3.5 → 4).
    [[nodiscard]] static float Round(float f);
    // The Int forms saturate at the int range; NaN gives 0.
    [[nodiscard]] static int FloorToInt(float f);
    [[nodiscard]] static int CeilToInt(float f);
    [[nodiscard]] static int RoundToInt(float f);

    [[nodiscard]] static float Pow(float f, float p) { return std::pow(f, p); }
    [[nodiscard]] static float Sqrt(float f) { return std::sqrt(f); }
    [[nodiscard]] static float Exp(float power) { return std::exp(power); }
    [[nodiscard]] static float Log(float f) { return std::log(f); }
    [[nodiscard]] static float Log(float f, float base) { return std::log(f) / std::log(base); }
    [[nodiscard]] static float Log10(float f) { return std::log10(f); }
    // Trigonometry in radians.
    [[nodiscard]] static float Sin(float radians) { return std::sin(radians); }
    [[nodiscard]] static float Cos(float radians) { return std::cos(radians); }
    [[nodiscard]] static float Tan(float radians) { return std::tan(radians); }
    [[nodiscard]] static float Asin(float f) { return std::asin(f); }
    [[nodiscard]] static float Acos(float f) { return std::acos(f); }
    [[nodiscard]] static float Atan(float f) { return std::atan(f); }
    [[nodiscard]] static float Atan2(float y, float x) { return std::atan2(y, x); }

    [[nodiscard]] static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }
    // The smallest power of two at least value (0 for values below 1 and above 2^30).
    [[nodiscard]] static int NextPowerOfTwo(int value);
    // The nearest power of two (the larger one on a tie; 0 for values below 1).
    [[nodiscard]] static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
