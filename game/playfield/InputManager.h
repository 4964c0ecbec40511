#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/play/AimEvents.h"

namespace Game {

// The play scene's reader of the primary pointer. Once a frame it turns a press, a drag and a
// release into the aim events the launcher listens to; while the hammer is active a release over a
// numbered brick is hammered by the playfield manager instead; a player who has not passed the first-play guide sees an aim
// that sweeps by itself.
class InputManager : public engine::Behaviour {
public:
    static constexpr float kCastLength = 1000.0f;
    static constexpr float kCastRadiusFactor = 0.485f;  // of the launcher's ball collider radius

    // The aim events it raises (AimEvents).
    static inline SwipeEvent<engine::Vector3>& OnSwipeStarted = AimEvents::OnSwipeStarted;
    static inline SwipeEvent<engine::RaycastHit2D>& OnSwipe = AimEvents::OnSwipe;
    static inline SwipeEvent<engine::Vector3>& OnSwipeEnded = AimEvents::OnSwipeEnded;

    // True when the pointer is over a UI element (false without an event system).
    [[nodiscard]] static bool IfTouchUI();
    // The cast of the aim from the launcher along `direction`, against the named layer.
    [[nodiscard]] static engine::RaycastHit2D CastFromLauncher(engine::Vector2 direction, const char* layerName);

    [[nodiscard]] engine::Vector3 currentPosition() const { return currentPosition_; }
    [[nodiscard]] const engine::RaycastHit2D& hitPoint() const { return hitPoint_; }
    [[nodiscard]] bool isValidInput() const { return isValidInput_; }

    void Update() override;
    void OnDestroy() override;

private:
    void HammerStep();
    void AimAt(engine::Vector2 target, const char* layerName);
    [[nodiscard]] static engine::Vector3 PointerWorldPosition();

    engine::Vector3 currentPosition_;
    engine::RaycastHit2D hitPoint_;
    bool isValidInput_ = false;
};

}  // namespace Game
