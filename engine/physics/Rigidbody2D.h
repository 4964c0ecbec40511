#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/math/Vector2.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Continuous keeps a fast body from passing through other moving bodies (Box2D's bullet); every
// dynamic body is already continuous against static ones.
enum class CollisionDetectionMode2D { Discrete, Continuous };

// A Box2D body for its object: the colliders on the object and its children move with it. The
// body is made before the next step or query after the object becomes active, and removed at once
// when it is deactivated or destroyed. After each step the body's pose is written to the transform;
// a change of the transform (also by a tween or a new parent) moves the body before the next step.
// Settings are kept while there is no body and applied when one is made; a new body starts at rest.
//
//   auto* body = ball->AddComponent<engine::Rigidbody2D>();
//   body->SetGravityScale(0);
//   body->SetVelocity({0, 10});
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) = default;
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // World units per second.
    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise; always 0 with fixed rotation.
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    [[nodiscard]] float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // A body that is not simulated takes part in no contact and no query.
    [[nodiscard]] bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    [[nodiscard]] bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    [[nodiscard]] CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // World position and rotation (degrees); setting them moves the body and the transform at once.
    [[nodiscard]] Vector2 position() const;
    void SetPosition(Vector2 position);
    [[nodiscard]] float rotation() const;
    void SetRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // The Box2D side, owned by the physics world.
    struct Link {
        PhysicsWorld* world = nullptr;  // set while registered
        int slot = -1;                  // index in the world's body list
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;  // attached to the body
        uint64_t syncedChange = 0;           // transform changeCount at the last sync
        Vector2 writtenPosition;             // the body's pose when last synced with the transform
        float writtenAngle = 0;              // radians
    };

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    float gravityScale_ = 1;
    bool simulated_ = true;
    bool fixedRotation_ = false;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    NotCopied<Link> link_;  // a copy starts without a Box2D side
};

}  // namespace engine
