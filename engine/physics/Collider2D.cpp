/*
 * Registers a collider with the physics world while it is enabled, and marks its shape as changed
 * when a setting is altered, leaving the rebuild to the world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::Collider2D() { SetReceivesUpdates(false); }

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_), material_(other.material_) {
    SetReceivesUpdates(false);
}

Collider2D::~Collider2D() {
    if (link_.world) link_.world->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild, which would end the current contacts.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    material_ = material;
    MarkShapeChanged();
}

void Collider2D::OnEnable() { PhysicsWorld::Ensure().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (link_.world) link_.world->RemoveCollider(*this);
}

}  // namespace engine
