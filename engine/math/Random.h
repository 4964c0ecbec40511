#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A seedable stream of pseudo-random numbers (xoshiro128**). The same seed gives the same
// sequence on every platform and standard library. Not thread-safe: one owner at a time.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { InitState(seed); }

    void InitState(std::uint32_t seed);

    // The next raw 32 bits.
    std::uint32_t NextUInt();
    // A whole number in [min, maxExclusive); min when the two are equal; in (maxExclusive, min]
    // when maxExclusive is below min.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive], both ends included (either order).
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float value();
    // A point inside or on the circle of radius 1, uniformly spread.
    Vector2 insideUnitCircle();
    // A point on the sphere of radius 1, uniformly spread.
    Vector3 onUnitSphere();

private:
    std::array<std::uint32_t, 4> state_{};
};

// The process-wide stream the game draws from, seeded from the system at start-up.
// Main thread only. A component that needs its own stream owns a RandomGenerator.
class Random {
public:
    Random() = delete;

    [[nodiscard]] static RandomGenerator& Shared();

    static void InitState(std::uint32_t seed) { Shared().InitState(seed); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
    static float value() { return Shared().value(); }
    static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
};

//   Random::InitState(seed);               // the whole game's draws repeat for the same seed
//   int column = Random::Range(0, 7);      // 0..6
//   float offset = Random::Range(-2.0f, 2.0f);
//   RandomGenerator own{seed};             // a stream of one component's own

}  // namespace engine
