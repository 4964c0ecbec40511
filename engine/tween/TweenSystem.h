#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class Object;
class Tween;

// Runs every tween in the frame's tween step (after Update and the routines): scaled tweens on
// Time::deltaTime, real-time ones on Time::unscaledDeltaTime. One per engine; it registers
// itself with the engine it is made for and must not outlive it. The factories of Tween hand
// their tweens to the system made last.
//
//   engine::TweenSystem tweens(engine);
//   engine::Tween::Scale(*button->transform(), {1.1f, 1.1f, 1}, 0.2f);
class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The running system; null when none exists.
    [[nodiscard]] static TweenSystem* Current();
    // Hands a new tween to the running system; without one an error is logged and it never runs.
    static void Launch(const std::shared_ptr<Tween>& tween);

    void Add(std::shared_ptr<Tween> tween);
    // Kills the running tweens whose target is `target`; returns how many.
    int KillTarget(const Object* target, bool complete);
    // Kills every running tween without completing it; returns how many.
    int KillAll();
    // Running tweens (sequences count once; their parts are not counted).
    [[nodiscard]] int activeCount() const;

    void OnTweens() override;

private:
    Engine* engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
