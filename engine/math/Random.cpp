#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Spreads one seed over the whole state (splitmix64), so nearby seeds give unrelated streams.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::InitState(std::uint32_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t low = SplitMix64(mix);
    const std::uint64_t high = SplitMix64(mix);
    state_ = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
              static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    if (maxExclusive < min) return min - Range(0, min - maxExclusive);
    // Multiply-shift maps 32 random bits onto the span without a division.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float min, float maxInclusive) {
    const float result = min + (maxInclusive - min) * value();
    // Rounding may step one ulp past an end.
    return Mathf::Clamp(result, Mathf::Min(min, maxInclusive), Mathf::Max(min, maxInclusive));
}

float RandomGenerator::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Vector2 RandomGenerator::insideUnitCircle() {
    // Rejection keeps the spread uniform and uses no platform-dependent functions.
    while (true) {
        const Vector2 point{value() * 2.0f - 1.0f, value() * 2.0f - 1.0f};
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    while (true) {
        const Vector3 point{value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f};
        const float sqrLength = point.SqrMagnitude();
        if (sqrLength > 1e-6f && sqrLength <= 1.0f) return point / std::sqrt(sqrLength);
    }
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared{std::random_device{}()};
    return shared;
}

}  // namespace engine
