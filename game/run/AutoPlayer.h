#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace Game {

class Player;

// A scripted player for tests and demos. Each time the launcher waits for an aim it presses and
// releases the primary pointer through the running input system, towards the most dangerous brick
// (the lowest one, the highest in Gravity) turned by a little seeded noise and kept inside the aim
// cone, then waits for the turn. Once a result dialog has been shown it reports the result line.
class AutoPlayer final : public engine::Behaviour {
public:
    static constexpr float kNoiseDegrees = 6;
    static constexpr float kWidestDegrees = 72;  // from straight up (Gravity: from straight down)

    // Called once with the result line when the run is over.
    std::function<void(const std::string& result)> RunOver;

    void SetSeed(std::uint32_t seed) { random_.InitState(seed); }
    [[nodiscard]] int Shots() const { return shots_; }

    void Update() override;

private:
    enum class Phase { Waiting, Pressed, Released };

    [[nodiscard]] engine::Vector3 AimPoint(const Player& player);

    engine::RandomGenerator random_{1};
    Phase phase_ = Phase::Waiting;
    engine::Vector3 pressAt_;  // screen pixels
    int shots_ = 0;
    bool reported_ = false;
};

}  // namespace Game
