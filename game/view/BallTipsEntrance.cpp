#include "game/view/BallTipsEntrance.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/view/BallTips.h"

namespace Game {
namespace {

// Room after the send-off for the flight of 20 balls (0.01 s apart, 1.2 s each).
constexpr float kFlightSeconds = 1.6f;

}  // namespace

void BallTipsEntrance::Start() {
    engine::Tween::ScaleFrom(*transform(), {0.3f, 0.3f, 1}, popSeconds)->SetEase(engine::Ease::OutBack);
    StartRoutine(Play());
}

engine::Routine BallTipsEntrance::Play() {
    co_await engine::WaitSeconds{popSeconds + holdSeconds};
    if (auto* tips = GetComponent<BallTips>()) tips->DoMoveToPlayer();
    engine::Destroy(sceneObject(), kFlightSeconds);
}

}  // namespace Game
