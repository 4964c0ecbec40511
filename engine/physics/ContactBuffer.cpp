/*
 * Turns Box2D's begin and end reports into queued events and later replays them as behaviour
 * callbacks. Begins, ends and stays all go through Record, which copies what is needed out of the
 * b2Contact, because Box2D may free the contact before delivery. RecordStays has to run after the
 * step, since it uses up the list of contacts begun in it. Deliver then walks the events and runs
 * DeliverSide once for each collider of a pair.
 */
#include "engine/physics/ContactBuffer.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {
namespace {

using physics_detail::ColliderOf;

// A weak handle whose collider is gone reads as null and so counts as not live.
bool IsLive(const Collider2D* collider) { return collider && collider->isActiveAndEnabled(); }

}  // namespace

void ContactBuffer::BeginContact(b2Contact* contact) {
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // One sensor is enough to make the pair a trigger; Box2D computes no manifold for sensors, so
    // no points are requested.
    Record(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, *contact, !trigger);
    // Kept only as an address to compare with, so RecordStays can leave out contacts that are
    // reported as begun in the same step.
    begunThisStep_.push_back(contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Record(trigger ? Kind::TriggerExit : Kind::CollisionExit, *contact, false);
}

void ContactBuffer::Record(Kind kind, b2Contact& contact, bool withPoints) {
    Event& event = pending_.emplace_back();
    event.kind = kind;
    event.a = ColliderOf(contact.GetFixtureA());
    event.b = ColliderOf(contact.GetFixtureB());
    const b2Body* bodyA = contact.GetFixtureA()->GetBody();
    const b2Body* bodyB = contact.GetFixtureB()->GetBody();
    // Linear velocities only, without spin: a at (2, 0) and b at (-1, 0) give (3, 0). A begin is
    // reported before Box2D resolves the impact, so it holds the approach speed.
    event.relativeVelocity = physics_detail::FromB2(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
    event.pointCount = 0;
    if (!withPoints) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const Vector2 normal = -physics_detail::FromB2(manifold.normal);  // Box2D's points from a to b
    event.pointCount = std::min(contact.GetManifold()->pointCount, static_cast<int32>(event.points.size()));
    for (int i = 0; i < event.pointCount; ++i) event.points[i] = {physics_detail::FromB2(manifold.points[i]), normal};
}

void ContactBuffer::RecordStays(b2World& world) {
    std::sort(begunThisStep_.begin(), begunThisStep_.end());
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, so touching has to be
        // tested separately.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        if (std::binary_search(begunThisStep_.begin(), begunThisStep_.end(), contact)) continue;
        Record(Kind::CollisionStay, *contact, true);
    }
    // Box2D reuses contact memory, so an address left over from this step could later hide the
    // stay of an unrelated contact.
    begunThisStep_.clear();
}

void ContactBuffer::Deliver() {
    // A handler that removes a collider causes EndContact to append to pending_; the swap keeps
    // that from reallocating the vector being walked here.
    std::swap(pending_, delivering_);
    for (const Event& event : delivering_) {
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!IsLive(a) || !IsLive(b)) continue;
        DeliverSide(event, *a, *b, false);
        if (!IsLive(a) || !IsLive(b)) continue;
        DeliverSide(event, *b, *a, true);
    }
    delivering_.clear();
}

void ContactBuffer::Clear() {
    pending_.clear();
    delivering_.clear();
    begunThisStep_.clear();
}

// Every behaviour of the receiving collider's object gets the call, then those of its body's
// object when that is another one; components added meanwhile are reached, removed ones skipped.
void ContactBuffer::DeliverSide(const Event& event, Collider2D& self, Collider2D& other, bool flipped) {
    std::array<ContactPoint2D, 2> points = event.points;
    // The event is stored from a's view. For b both signs turn: normal (0, 1) with velocity (0,
    // -3) becomes (0, -1) with (0, 3).
    if (flipped)
        for (int i = 0; i < event.pointCount; ++i) points[i].normal = -points[i].normal;
    const Vector2 relative = flipped ? -event.relativeVelocity : event.relativeVelocity;
    const Collision2D collision(Ref<Collider2D>(&other), Ref<Collider2D>(&self),
                                std::span<const ContactPoint2D>(points.data(), event.pointCount), relative);
    const Ref<Collider2D> selfRef(&self);
    const Ref<Collider2D> otherRef(&other);

    SceneObject* receivers[2] = {self.sceneObject(), nullptr};
    // When body and collider share an object the second slot stays null, or its behaviours would
    // be called twice.
    if (Rigidbody2D* body = self.attachedRigidbody(); body && body->sceneObject() != receivers[0])
        receivers[1] = body->sceneObject();
    for (SceneObject* receiver : receivers) {
        if (!receiver) continue;
        // Indexed, with the list fetched again each round, because a handler that adds a component
        // may reallocate it.
        for (size_t i = 0; i < receiver->components().size(); ++i) {
            // Returns instead of skipping one behaviour, so the body's object gets no call either.
            if (!IsLive(selfRef.Get()) || !IsLive(otherRef.Get())) return;
            auto* behaviour = dynamic_cast<Behaviour*>(receiver->components()[i].get());
            if (!behaviour || behaviour->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
            switch (event.kind) {
                case Kind::CollisionEnter:
                    GuardedCall(*behaviour, "OnCollisionEnter2D", [&] { behaviour->OnCollisionEnter2D(collision); });
                    break;
                case Kind::CollisionStay:
                    GuardedCall(*behaviour, "OnCollisionStay2D", [&] { behaviour->OnCollisionStay2D(collision); });
                    break;
                case Kind::CollisionExit:
                    GuardedCall(*behaviour, "OnCollisionExit2D", [&] { behaviour->OnCollisionExit2D(collision); });
                    break;
                case Kind::TriggerEnter:
                    GuardedCall(*behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(other); });
                    break;
                case Kind::TriggerExit:
                    GuardedCall(*behaviour, "OnTriggerExit2D", [&] { behaviour->OnTriggerExit2D(other); });
                    break;
            }
        }
    }
}

}  // namespace engine
