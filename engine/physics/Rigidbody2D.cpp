/*
 * Setters of body settings store the value in the component and also pass it to the Box2D body if
 * there is one. Getters of velocity and pose prefer the live body, which the simulation changes,
 * and fall back to the stored value or the transform. A registered component can have link_.world
 * set while link_.body is still null, so the two are tested separately.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

// Covers a component destroyed while still registered, so that the world keeps no pointer to it.
Rigidbody2D::~Rigidbody2D() {
    if (link_.world) link_.world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (link_.body) link_.body->SetType(physics_detail::ToB2Type(type));
}

Vector2 Rigidbody2D::velocity() const { return link_.body ? FromB2(link_.body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (link_.body) link_.body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return link_.body ? link_.body->GetAngularVelocity() * physics_detail::kRadiansToDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = fixedRotation_ ? 0 : degreesPerSecond;
    if (link_.body) link_.body->SetAngularVelocity(angularVelocity_ * physics_detail::kDegreesToRadians);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (link_.body) {
        link_.body->SetGravityScale(scale);
        // Box2D does not apply gravity to a sleeping body, so without this a resting one would
        // ignore the new scale.
        link_.body->SetAwake(true);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (link_.body) link_.body->SetEnabled(simulated);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    // Box2D clears the live body's spin when it locks rotation; this clears the stored value to
    // match.
    if (fixed) angularVelocity_ = 0;
    if (link_.body) link_.body->SetFixedRotation(fixed);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (link_.body) link_.body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::position() const {
    if (link_.body) return FromB2(link_.body->GetPosition());
    return transform() ? transform()->position().ToVector2() : Vector2{};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform* placement = transform();
    // The transform is written first because SyncBody takes the pose from it. The depth z is kept.
    placement->SetPosition(Vector3(position, placement->position().z));
    if (link_.world) link_.world->SyncBody(*this);
}

float Rigidbody2D::rotation() const {
    if (link_.body) return link_.body->GetAngle() * physics_detail::kRadiansToDegrees;
    return transform() ? physics_detail::PlanarAngle(transform()->rotation()) * physics_detail::kRadiansToDegrees : 0;
}

void Rigidbody2D::SetRotation(float degrees) {
    // Replaces the whole rotation, so a tilt about x or y is lost.
    transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
    if (link_.world) link_.world->SyncBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Ensure().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (link_.world) link_.world->RemoveBody(*this);
}

}  // namespace engine
