/*
 * Filters the trigger by tag, picks a target point and moves the ball through its rigidbody, or
 * through its transform when it has none.
 */
#include "game/play/GravityBallRecycle.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {

void GravityBallRecycle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Ball")) return;
    // Entries past the second are never drawn; a list that is too short and an empty ref both end
    // in the error below.
    const engine::SceneObject* point = fireppoints.size() >= 2 ? fireppoints[engine::Random::Range(0, 2)].Get() : nullptr;
    if (!point) {
        engine::Debug::LogError("GravityBallRecycle needs two fire points");
        return;
    }
    const engine::Vector3 target = point->transform()->position();
    if (auto* body = other.attachedRigidbody())
        body->SetPosition(target.ToVector2());
    else
        other.transform()->SetPosition(target);
}

}  // namespace Game

