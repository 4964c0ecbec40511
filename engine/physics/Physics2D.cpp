/*
 * Forwards each call to the physics world of the current engine and keeps no state itself. The
 * world is looked up on every call and created if there is none, so even reading the gravity can
 * bring one into being.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector2 Physics2D::gravity() { return PhysicsWorld::Ensure().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::Ensure().SetGravity(gravity); }

// A layer outside 0 to 31 leaves the matrix unchanged.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Ensure().IgnoreLayerCollision(layerA, layerB, ignore);
}

// Reports true for a layer outside 0 to 31, because the matrix lets such a layer collide with
// nothing.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Ensure().GetIgnoreLayerCollision(layerA, layerB);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return PhysicsWorld::Ensure().Raycast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    return PhysicsWorld::Ensure().CircleCast(origin, radius, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    return PhysicsWorld::Ensure().CircleCastAll(origin, radius, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return PhysicsWorld::Ensure().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return PhysicsWorld::Ensure().OverlapCircle(point, radius, layerMask);
}

// Does nothing while Box2D is in the middle of a step; the changes then wait for the next sync.
void Physics2D::SyncTransforms() { PhysicsWorld::Ensure().SyncTransforms(); }

}  // namespace engine
