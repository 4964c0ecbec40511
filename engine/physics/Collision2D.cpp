/*
 * Captures one collision as seen by one of its colliders, with the contact points copied in.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>

namespace engine {

Collision2D::Collision2D(Ref<Collider2D> otherCollider, Ref<Collider2D> ownCollider,
                         std::span<const ContactPoint2D> points, Vector2 relativeVelocity)
    : collider_(std::move(otherCollider)),
      ownCollider_(std::move(ownCollider)),
      count_(static_cast<int>(std::min(points.size(), points_.size()))),
      relativeVelocity_(relativeVelocity) {
    // Read once here, so a later change of the other collider's body does not show.
    if (Collider2D* other = collider_.Get()) rigidbody_ = other->attachedRigidbody();
    // count_ is capped at the size of points_; further points are dropped.
    std::copy_n(points.begin(), count_, points_.begin());
}

SceneObject* Collision2D::sceneObject() const {
    Collider2D* other = collider_.Get();
    return other ? other->sceneObject() : nullptr;
}

}  // namespace engine
