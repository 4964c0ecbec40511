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
// A run that cannot end is stopped with a reason instead: no launcher within a few frames (the run
// did not start), the launcher gone (the play scene was left), nothing to aim at for many turns
// in a row, or no result after very many turns.
class AutoPlayer final : public engine::Behaviour {
public:
    static constexpr float kNoiseDegrees = 6;
    static constexpr float kWidestDegrees = 72;  // from straight up (Gravity: from straight down)
    static constexpr int kStartFrames = 300;     // frames for a launcher to appear
    static constexpr int kMaxAimlessTurns = 20;
    static constexpr int kMaxTurns = 2000;

    // Called once with the result line when the run is over.
    std::function<void(const std::string& result)> RunOver;
    // Called once, instead of RunOver, when the run cannot end.
    std::function<void(const std::string& reason)> RunStopped;

    void SetSeed(std::uint32_t seed) { random_.InitState(seed); }
    [[nodiscard]] int Shots() const { return shots_; }

    void Update() override;

private:
    enum class Phase { Waiting, Pressed, Released };

    // The player of the run, or none when the run cannot go on (reported through RunStopped).
    [[nodiscard]] Player* RunningPlayer();
    void Stop(const std::string& reason);
    // Where to release the pointer; `aimless` tells that no brick was there to aim at.
    [[nodiscard]] engine::Vector3 AimPoint(const Player& player, bool& aimless);

    engine::RandomGenerator random_{1};
    Phase phase_ = Phase::Waiting;
    engine::Vector3 pressAt_;  // screen pixels
    int shots_ = 0;
    bool reported_ = false;
    bool sawPlayer_ = false;
    int framesWithoutPlayer_ = 0;
    int aimlessTurns_ = 0;
};

}  // namespace Game
