#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/NotCopied.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// Base of the 2D colliders. A collider belongs to the Rigidbody2D on its object or nearest parent;
// without one it is static. Its Box2D fixtures are made by the physics world before the next step
// or query after it is enabled, and removed at once when it is disabled, its object deactivated,
// or destroyed (the world notices a Destroy mark before its next step or query).
//
// Settings (trigger, offset, material, shape) may change at any time; the change reaches Box2D
// before the next step or query, which rebuilds the fixtures and so ends their contacts.
// A copy (Instantiate) copies the settings and gets fixtures of its own when enabled.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Shift of the shape in the object's local space (before scale).
    [[nodiscard]] Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    [[nodiscard]] PhysicsMaterial2D material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);

    // The body this collider moves with, or null while it is static or not in the world.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const { return link_.rigidbody; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D();
    Collider2D(const Collider2D& other);

    // Adds the shapes in the object's local space (offset included, before scale).
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Asks for the fixtures to be rebuilt before the next step or query.
    void MarkShapeChanged() { link_.shapeChanged = true; }

private:
    friend class PhysicsWorld;

    // The Box2D side, owned by the physics world.
    struct Link {
        PhysicsWorld* world = nullptr;  // set while registered
        int slot = -1;                  // index in the world's collider list
        b2Body* body = nullptr;         // the body carrying the fixtures (own static body or the rigidbody's)
        b2Body* ownBody = nullptr;      // the static body made for a collider without rigidbody
        Rigidbody2D* rigidbody = nullptr;
        std::vector<b2Fixture*> fixtures;
        bool needsAttach = true;
        bool shapeChanged = false;
        uint64_t syncedChange = 0;      // transform changeCount at the last sync
        int syncedLayer = 0;
        Vector2 shapePosition;          // placement relative to the body at the last build
        float shapeAngle = 0;
        Vector2 shapeScale;
    };

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    NotCopied<Link> link_;  // a copy starts without a Box2D side
};

}  // namespace engine
