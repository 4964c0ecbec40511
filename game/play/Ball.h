#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

// A launched ball. It only reacts to contacts: counts wall hits, hands itself back on a floor
// contact (after a short grace unless it has hit a brick), hits bricks and pickups, nudges itself
// downwards after too many wall hits in a row, and in Gravity mode starts falling at its first wall
// or brick contact.
class Ball : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sp;
    std::string hitBrickClipPath = "Audio/hit";
    std::function<void(Ball*)> HitFloor;
    std::int32_t timeToConsiderBeingStuck = 10;
    engine::Vector2 baseOffsetDirection = engine::Vector2::Down() * 0.1f;
    float timeToIgnoreCollider = 0.2f;

    Ball() = default;
    Ball(const Ball& other);

    [[nodiscard]] float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] bool isRecall() const { return isRecall_; }
    void SetIsRecall(bool recall) { isRecall_ = recall; }

    void EnableCollider(bool isEnable);
    // Doubles the velocity.
    void UpSpeed();
    // Adds baseOffsetDirection to the velocity.
    void GoDown();
    void PlayAudio(const std::string& clip);
    void ResetData();

    [[nodiscard]] engine::Rigidbody2D* body() const { return body_.Get(); }
    [[nodiscard]] engine::CircleCollider2D* circleCollider() const { return collider_.Get(); }
    [[nodiscard]] float flyTimer() const { return flyTimer_; }
    [[nodiscard]] bool alreadyHit() const { return alreadyHit_; }
    [[nodiscard]] std::int32_t hitWall() const { return hitWall_; }

    void Awake() override;
    void OnEnable() override { ResetData(); }
    void OnDisable() override { ResetData(); }
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetGravityOn();

    float speed_ = 0;
    bool isRecall_ = false;
    float flyTimer_ = 0;
    engine::Ref<engine::CircleCollider2D> collider_;
    engine::Ref<engine::Rigidbody2D> body_;
    bool alreadyHit_ = false;
    std::int32_t hitWall_ = 0;
};

}  // namespace Game
