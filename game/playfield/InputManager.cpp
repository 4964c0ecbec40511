/*
 * Reads the pointer once a frame and turns it into swipe events, or into hammer blows while the
 * hammer is in use. A press off the UI opens a swipe, each frame of it casts from the launcher and
 * raises the hit, and the release closes it. The flag set by the press links these steps, so a
 * release without an accepted press raises nothing.
 */
#include "game/playfield/InputManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/play/Cell.h"
#include "game/play/PlayMode.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/core/ClientCalls.h"

namespace Game {

namespace {
constexpr const char* kHitTarget = "HitTarget";
constexpr const char* kGravityRayWall = "GravityRayWall";
}  // namespace

bool InputManager::IfTouchUI() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    return !events->RaycastAll(engine::Input::mousePosition().ToVector2()).empty();
}

// Sweeps a circle rather than a ray. With the fallback radius of 0.5 it is 0.5 * 0.485 = 0.2425.
// Without a player the result is an empty hit.
engine::RaycastHit2D InputManager::CastFromLauncher(engine::Vector2 direction, const char* layerName) {
    const Player* player = Player::Ins();
    if (!player) return {};
    const float radius = (player->BallCollider ? player->BallCollider->radius() : 0.5f) * kCastRadiusFactor;
    return engine::Physics2D::CircleCast(player->transform()->position().ToVector2(), radius, direction.Normalized(),
                                         kCastLength, engine::LayerMask::GetMask({layerName}));
}

// Without a main camera the screen position is returned unconverted, in pixels.
engine::Vector3 InputManager::PointerWorldPosition() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 screen = engine::Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void InputManager::Update() {
    const GameManager* manager = GameManager::Ins();
    if (manager && manager->isUsingHarmer) {
        HammerStep();
        return;
    }
    if (!ClientCalls::IsPassFirstPlayer()) {
        // Sweeps x between -2 and 2 and back, at 2 units a second: at 1.5 s it is 3 - 2 = 1, and
        // at 3 s it is on its way back at 0.
        const float x = engine::Mathf::PingPong(static_cast<float>(engine::Time::time()) * 2.0f, 4.0f) - 2.0f;
        AimAt({x, 0}, kHitTarget);
    }
    // The UI is tested only at the press, so a drag that began on the field goes on over a button.
    if (engine::Input::GetMouseButtonDown(0) && !IfTouchUI()) {
        currentPosition_ = PointerWorldPosition();
        isValidInput_ = true;
        OnSwipeStarted.Raise(currentPosition_);
    }
    // Runs after the guide's sweep, so during a drag the pointer's hit is the last one raised in
    // the frame.
    if (isValidInput_) AimAt(PointerWorldPosition().ToVector2(), IsGravityMode() ? kGravityRayWall : kHitTarget);
    if (engine::Input::GetMouseButtonUp(0) && isValidInput_) {
        // Cleared before the event is raised, so listeners already see the swipe as over.
        isValidInput_ = false;
        currentPosition_ = PointerWorldPosition();
        const Player* player = Player::Ins();
        const engine::Vector3 launcher = player ? player->transform()->position() : engine::Vector3::Zero();
        // Sends the offset from the launcher, unlike the start event, which sends a world
        // position. A release at (3, 4) with the launcher at (0, -4) gives (3, 8, 0).
        OnSwipeEnded.Raise({currentPosition_.x - launcher.x, currentPosition_.y - launcher.y, 0});
    }
}

void InputManager::AimAt(engine::Vector2 target, const char* layerName) {
    const Player* player = Player::Ins();
    if (!player) return;
    hitPoint_ = CastFromLauncher(target - player->transform()->position().ToVector2(), layerName);
    OnSwipe.Raise(hitPoint_);
}

// Acts on the release, and ignores a point with no collider or one whose object has no Cell.
void InputManager::HammerStep() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    engine::Collider2D* touched = engine::Physics2D::OverlapPoint(PointerWorldPosition().ToVector2());
    if (!touched) return;
    Cell* cell = touched->GetComponent<Cell>();
    if (GameManager* manager = GameManager::Ins(); cell && manager) manager->HarmDestoryOneCell(*cell);
}

void InputManager::OnDestroy() {
    // The events are static and outlive this component, so listeners left in them would carry over
    // to the next scene.
    OnSwipeStarted.Clear();
    OnSwipe.Clear();
    OnSwipeEnded.Clear();
}

}  // namespace Game
