/*
 * Plays a run unattended by injecting mouse events, one step per Update. Update looks for a stored
 * result first, then for a launcher, and then goes through press, release and one idle frame
 * before it may aim again. AimPoint gives a world point, which the camera turns into the pixel
 * used for both press and release. Every ending sets reported_, after which Update does nothing.
 */
#include "game/run/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/play/BaseCell.h"
#include "game/play/PlayMode.h"
#include "game/play/Player.h"
#include "game/run/RunDialogs.h"

namespace Game {
namespace {

constexpr float kAimDistance = 3.0f;  // world units from the launcher to the released pointer

}  // namespace

void AutoPlayer::Update() {
    if (reported_) return;
    if (const auto& result = RunDialogs::Result()) {
        // Set before the callback, and even when RunOver is empty, so the result is handled only
        // once.
        reported_ = true;
        if (RunOver) RunOver(*result);
        return;
    }
    Player* player = RunningPlayer();
    engine::InputSystem* input = engine::InputSystem::Current();
    const engine::Camera* camera = engine::Camera::main();
    if (!input || !camera || !player) return;
    switch (phase_) {
        case Phase::Pressed:
            input->Inject(engine::InputEvent::MouseUp(pressAt_.x, pressAt_.y));
            phase_ = Phase::Released;
            return;
        case Phase::Released:  // the release is read in this frame's poll
            // The volley state is not looked at until the next Update; it could still be Aiming
            // here, and a second press would follow.
            phase_ = Phase::Waiting;
            return;
        case Phase::Waiting: break;
    }
    if (player->volleyState() != VolleyState::Aiming) return;
    if (shots_ >= kMaxTurns) return Stop("no result after " + std::to_string(kMaxTurns) + " turns");
    bool aimless = false;
    const engine::Vector3 aim = AimPoint(*player, aimless);
    // Counts turns in a row: one turn with a target sets it back to 0. The 21st aimless turn stops
    // the run before any press.
    aimlessTurns_ = aimless ? aimlessTurns_ + 1 : 0;
    if (aimlessTurns_ > kMaxAimlessTurns)
        return Stop("nothing to aim at for " + std::to_string(kMaxAimlessTurns) + " turns");
    pressAt_ = camera->WorldToScreenPoint(aim);
    input->Inject(engine::InputEvent::MouseDown(pressAt_.x, pressAt_.y));
    phase_ = Phase::Pressed;
    ++shots_;
}

// Missing frames count only until a first launcher is seen, and the 301st stops the run. After
// that, a single Update without a launcher is enough.
Player* AutoPlayer::RunningPlayer() {
    Player* player = Player::Ins();
    if (player) {
        sawPlayer_ = true;
        return player;
    }
    if (sawPlayer_) {
        Stop("the run left the play scene");
    } else if (++framesWithoutPlayer_ > kStartFrames) {
        Stop("no run started within " + std::to_string(kStartFrames) + " frames");
    }
    return nullptr;
}

void AutoPlayer::Stop(const std::string& reason) {
    reported_ = true;
    if (RunStopped) RunStopped(reason);
}

engine::Vector3 AutoPlayer::AimPoint(const Player& player, bool& aimless) {
    const bool gravity = IsGravityMode();
    const engine::Vector3 launcher = player.transform()->position();
    const BaseCell* target = nullptr;
    for (const BaseCell* cell : engine::FindObjectsOfType<BaseCell>()) {
        if (!cell->isCellCanCauseFail || cell->isFinished()) continue;
        const float y = cell->transform()->position().y;
        // The strict comparison keeps the first one found among bricks of equal height.
        if (!target || (gravity ? y > target->transform()->position().y : y < target->transform()->position().y))
            target = cell;
    }
    aimless = target == nullptr;
    engine::Vector2 toward = target ? (target->transform()->position() - launcher).ToVector2()
                                    : engine::Vector2{0, gravity ? -1.0f : 1.0f};
    // Angle from the cone's axis (straight up, or straight down in Gravity), signed.
    float angle = std::atan2(toward.x, gravity ? -toward.y : toward.y) * engine::Mathf::Rad2Deg;
    angle += random_.Range(-kNoiseDegrees, kNoiseDegrees);
    // Clamped after the noise, so the noise cannot push a shot out of the cone. A brick 4 right
    // and 1 up of the launcher lies at about 76 degrees; noise makes that 70 to 82, and the clamp
    // cuts it to 72 at most.
    angle = std::clamp(angle, -kWidestDegrees, kWidestDegrees);
    const float radians = angle * engine::Mathf::Deg2Rad;
    const engine::Vector3 direction{std::sin(radians), gravity ? -std::cos(radians) : std::cos(radians), 0};
    return launcher + direction * kAimDistance;
}

}  // namespace Game
