#pragma once

#include <array>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

// Records Box2D's contact reports while the world is locked and delivers them to the behaviours
// after the step. Events are delivered in the order they were recorded: the ends and begins Box2D
// reported (ends of removed colliders as they happened during the frame, then the step's own),
// then the step's ongoing contacts in the world's contact order.
//
// Delivery checks both colliders before every call: once either is destroyed, disabled or its
// object inactive, the rest of that event is skipped. Events recorded during delivery (a handler
// removed a collider) wait for the next delivery. Buffers keep their capacity, so recording and
// delivering allocate nothing once they have grown.
class ContactBuffer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Adds a stay event for every touching, non-trigger contact that did not begin in this step.
    void RecordStays(b2World& world);
    void Deliver();
    void Clear();

private:
    enum class Kind : uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::array<ContactPoint2D, 2> points;  // normals point from b to a
        int pointCount = 0;
        Vector2 relativeVelocity;  // a's body minus b's
    };

    void Record(Kind kind, b2Contact& contact, bool withPoints);
    void DeliverSide(const Event& event, Collider2D& self, Collider2D& other, bool flipped);

    std::vector<Event> pending_;
    std::vector<Event> delivering_;
    std::vector<const b2Contact*> begunThisStep_;  // sorted before RecordStays looks them up
};

}  // namespace engine
