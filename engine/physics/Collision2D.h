#pragma once

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class SceneObject;

// One point of a contact, in world space. The normal points from the other collider towards the
// collider that receives the callback.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
};

// What a collision callback gets, seen from the receiving collider. It holds copies and weak
// handles only: the other collider, its body and its object read as null once destroyed.
// Exit callbacks carry no contact points.
class Collision2D {
public:
    Collision2D(Ref<Collider2D> otherCollider, Ref<Collider2D> ownCollider, std::span<const ContactPoint2D> points,
                Vector2 relativeVelocity);

    // The other collider.
    [[nodiscard]] Collider2D* collider() const { return collider_.Get(); }
    // The collider that receives the callback.
    [[nodiscard]] Collider2D* otherCollider() const { return ownCollider_.Get(); }
    // The other collider's body, or null when it is static.
    [[nodiscard]] Rigidbody2D* rigidbody() const { return rigidbody_.Get(); }
    // The other collider's object.
    [[nodiscard]] SceneObject* sceneObject() const;

    [[nodiscard]] int contactCount() const { return count_; }
    [[nodiscard]] ContactPoint2D GetContact(int index) const { return points_.at(index); }
    [[nodiscard]] std::span<const ContactPoint2D> contacts() const { return {points_.data(), static_cast<size_t>(count_)}; }
    // Velocity of the receiver's body minus the other's, when the contact began (or ended).
    [[nodiscard]] Vector2 relativeVelocity() const { return relativeVelocity_; }

private:
    Ref<Collider2D> collider_;
    Ref<Collider2D> ownCollider_;
    Ref<Rigidbody2D> rigidbody_;
    std::array<ContactPoint2D, 2> points_{};
    int count_ = 0;
    Vector2 relativeVelocity_;
};

}  // namespace engine
