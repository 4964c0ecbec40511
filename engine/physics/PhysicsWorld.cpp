/*
 * Mirrors the scene's rigidbodies and colliders into a b2World, steps it and writes the moved
 * poses back. Adding a component only registers it; SyncTransforms creates the Box2D objects
 * later, bodies before colliders. Each component's link_ holds its slot, its Box2D pointers and
 * the transform change count last seen, and the sync compares that count to find what the scene
 * has moved. WriteBackPoses updates the same counts, so the simulation's own movement is not
 * mistaken for a scene change.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {
namespace {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::PlanarPose;
using physics_detail::ToB2;

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
const b2Vec2 kDefaultGravity{0.0f, -9.81f};
// Relative poses are recomputed from world transforms and pick up rounding noise as a body moves;
// an exact comparison would keep rebuilding fixtures and lose their contacts.
constexpr float kPlacementTolerance = 1e-6f;  // world units and radians

}  // namespace

PhysicsWorld& PhysicsWorld::Ensure() {
    if (PhysicsWorld* found = Find()) return *found;
    Engine& engine = Engine::Current();
    // The engine takes ownership, and later calls get the same world through Find.
    return engine.Adopt(std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine)));
}

PhysicsWorld* PhysicsWorld::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().Find<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), world_(std::make_unique<b2World>(kDefaultGravity)) {
    // A b2World keeps only plain pointers to its listener and filter, so each new world has to be
    // given them again, as Retire does.
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(&filter_);
}

PhysicsWorld::~PhysicsWorld() { Retire(); }

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    // Box2D does not integrate sleeping bodies, so without this they would stay put under the new
    // gravity.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    matrix_.SetIgnored(layerA, layerB, ignore);
    // Box2D keeps the filter's answer for as long as a contact exists. Refiltering makes it ask
    // again at the next step, both for pairs now ignored and for pairs now allowed.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !matrix_.Collides(layerA, layerB); }

// Replaces Box2D's default filter, so the fixtures' category and mask bits play no part. It relies
// on every fixture leading back to a collider.
bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix_.Collides(ColliderOf(a)->sceneObject()->layer(), ColliderOf(b)->sceneObject()->layer());
}

// The physics step: the scene's changes reach Box2D, Box2D steps (contacts are only recorded while
// it is locked), the moved bodies reach their transforms, and only then do the behaviours hear of
// the contacts, so a handler sees the world after the step and may change it freely.
void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    SyncTransforms();
    world_->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    WriteBackPoses();
    // Taken before any handler runs, so the stays describe the step's own contacts and not what
    // handlers have changed since.
    contacts_.RecordStays(*world_);
    contacts_.Deliver();
}

void PhysicsWorld::OnApplicationQuit() {
    Retire();
    if (engine_) engine_->RemoveSystem(*this);
    engine_ = nullptr;
}

// Lets go of every Box2D object without touching the components' hooks; the components only
// forget their links.
void PhysicsWorld::Retire() {
    // Links are cleared before the old world goes, so no component keeps a pointer to a body or
    // fixture that is freed with it.
    for (Collider2D* collider : colliders_) collider->link_ = {};
    for (Rigidbody2D* body : bodies_) body->link_ = {};
    colliders_.clear();
    bodies_.clear();
    contacts_.Clear();
    // The replacement is empty but keeps the gravity, and the layer matrix is untouched.
    // Components have to be added again to take part.
    world_ = std::make_unique<b2World>(world_->GetGravity());
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(&filter_);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    // Adding a registered collider again has no effect.
    if (link.world) return;
    link.world = this;
    link.slot = static_cast<int>(colliders_.size());
    link.needsAttach = true;
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    if (link.world != this) return;
    Detach(collider);
    // Fills the gap with the last entry, which must learn its new slot: removing slot 1 of 4 moves
    // the collider from slot 3 to 1. Removing the last entry just assigns it to itself, which is
    // why link.slot is reset only afterwards.
    colliders_[link.slot] = colliders_.back();
    colliders_[link.slot]->link_.slot = link.slot;
    colliders_.pop_back();
    link.world = nullptr;
    link.slot = -1;
}

// The body itself is made by the next sync; colliders below it that already sit on another body
// move over to it then.
void PhysicsWorld::AddBody(Rigidbody2D& body) {
    Rigidbody2D::Link& link = body.link_;
    if (link.world) return;
    link.world = this;
    link.slot = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // Colliders without a Box2D body are passed over, as they are already flagged. Those below a
    // nearer rigidbody are flagged too and find that one again through BodyFor.
    for (Collider2D* collider : body.sceneObject()->GetComponentsInChildren<Collider2D>())
        if (collider->link_.world == this && collider->link_.body) collider->link_.needsAttach = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    Rigidbody2D::Link& link = body.link_;
    if (link.world != this) return;
    // Does the detaching by hand, because Detach would erase from the very list this loop walks.
    // The colliders stay registered, and the next sync puts them on another rigidbody or a static
    // body.
    for (Collider2D* collider : link.colliders) {
        DestroyFixtures(*collider);
        collider->link_.body = nullptr;
        collider->link_.rigidbody = nullptr;
        collider->link_.needsAttach = true;
    }
    link.colliders.clear();
    // Destroying a body frees its fixtures, so the colliders must have dropped their fixture
    // pointers by now.
    if (link.body) world_->DestroyBody(link.body);
    link.body = nullptr;
    // CreateBody starts from these fields, so a body added again begins at rest unless they are
    // set in between.
    body.velocity_ = {};
    body.angularVelocity_ = 0;
    bodies_[link.slot] = bodies_.back();
    bodies_[link.slot]->link_.slot = link.slot;
    bodies_.pop_back();
    link.world = nullptr;
    link.slot = -1;
}

void PhysicsWorld::SyncTransforms() {
    // Box2D does not allow bodies or fixtures to be created or destroyed during a step. Flags and
    // change counts stay as they are, so nothing pending is lost.
    if (world_->IsLocked()) return;
    SweepDestroyed();
    // Bodies go first: BodyFor accepts only a rigidbody that already has its Box2D body, and
    // SyncCollider measures against the body's up-to-date pose.
    for (Rigidbody2D* body : bodies_) {
        if (!body->link_.body)
            CreateBody(*body);
        else if (body->transform()->changeCount() != body->link_.syncedChange)
            SyncBody(*body);
    }
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
}

// A Destroy marks at once and tears down at the end of the frame; the world drops marked
// components before anything else can see them. Walks backwards, as removal swaps the last in.
void PhysicsWorld::SweepDestroyed() {
    for (size_t i = bodies_.size(); i-- > 0;)
        if (bodies_[i]->IsDestroyed()) RemoveBody(*bodies_[i]);
    for (size_t i = colliders_.size(); i-- > 0;)
        if (colliders_[i]->IsDestroyed()) RemoveCollider(*colliders_[i]);
}

void PhysicsWorld::CreateBody(Rigidbody2D& body) {
    const b2Transform pose = PlanarPose(*body.transform());
    b2BodyDef def;
    def.type = physics_detail::ToB2Type(body.bodyType_);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = body.angularVelocity_ * physics_detail::kDegreesToRadians;
    def.gravityScale = body.gravityScale_;
    def.enabled = body.simulated_;
    def.fixedRotation = body.fixedRotation_;
    def.bullet = body.detection_ == CollisionDetectionMode2D::Continuous;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    Rigidbody2D::Link& link = body.link_;
    link.body = world_->CreateBody(&def);
    link.syncedChange = body.transform()->changeCount();
    // WriteBackPoses compares with these two values to see whether Box2D has moved the body.
    link.writtenPosition = FromB2(pose.p);
    link.writtenAngle = def.angle;
}

void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    Rigidbody2D::Link& link = body.link_;
    if (!link.body || world_->IsLocked()) return;
    const b2Transform pose = PlanarPose(*body.transform());
    // Moves the body at once without sweeping through what lies between, and leaves its velocity
    // as it was.
    link.body->SetTransform(pose.p, pose.q.GetAngle());
    link.body->SetAwake(true);  // a sleeping body would keep its old contacts
    link.syncedChange = body.transform()->changeCount();
    // Read back from Box2D instead of taken from pose, because the later comparison is exact.
    link.writtenPosition = FromB2(link.body->GetPosition());
    link.writtenAngle = link.body->GetAngle();
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    if (link.needsAttach) {
        Attach(collider);
        return;
    }
    const Transform& transform = *collider.transform();
    if (transform.changeCount() != link.syncedChange) {
        link.syncedChange = transform.changeCount();
        // A changed transform can also mean a new parent, so the owning rigidbody is looked up
        // again.
        if (BodyFor(collider) != link.rigidbody) {
            Attach(collider);
            return;
        }
        // Its own static body moves along first. The relative pose below then stays near zero, and
        // a collider that was only moved or turned keeps its fixtures.
        if (link.ownBody) {
            const b2Transform pose = PlanarPose(transform);
            link.ownBody->SetTransform(pose.p, pose.q.GetAngle());
            WakeTouching(*link.ownBody);
        }
        // The collider's pose in body space. With no rotation, a body at (5, 0) and a collider at
        // (6, 0) give (1, 0), and still do after both move by 3, so moving together causes no
        // rebuild.
        const b2Transform relative = b2MulT(link.body->GetTransform(), PlanarPose(transform));
        const Vector3 scale = transform.lossyScale();
        if (b2Distance(relative.p, ToB2(link.shapePosition)) > kPlacementTolerance ||
            std::abs(relative.q.GetAngle() - link.shapeAngle) > kPlacementTolerance ||
            std::abs(scale.x - link.shapeScale.x) > kPlacementTolerance ||
            std::abs(scale.y - link.shapeScale.y) > kPlacementTolerance)
            link.shapeChanged = true;
    }
    if (link.shapeChanged) {
        // Has to come before the fixtures are destroyed, as their contacts vanish with them and
        // there would be no neighbours left to wake.
        WakeTouching(*link.body);
        DestroyFixtures(collider);
        BuildFixtures(collider);
    }
    // The filter reads the layer from the object, but Box2D asks it again only after a refilter.
    if (const int layer = collider.sceneObject()->layer(); layer != link.syncedLayer) {
        link.syncedLayer = layer;
        for (b2Fixture* fixture : link.fixtures) fixture->Refilter();
    }
}

// Onto the rigidbody of its object or nearest parent, or onto a static body of its own.
void PhysicsWorld::Attach(Collider2D& collider) {
    // Clears any earlier attachment, so the same path serves a new collider and one that changes
    // bodies.
    Detach(collider);
    Collider2D::Link& link = collider.link_;
    if (Rigidbody2D* body = BodyFor(collider)) {
        link.rigidbody = body;
        link.body = body->link_.body;
        // RemoveBody and WriteBackPoses find the collider through this list, so it must agree with
        // link.rigidbody.
        body->link_.colliders.push_back(&collider);
    } else {
        const b2Transform pose = PlanarPose(*collider.transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        link.ownBody = world_->CreateBody(&def);
        link.body = link.ownBody;
    }
    BuildFixtures(collider);
    link.needsAttach = false;
    link.syncedChange = collider.transform()->changeCount();
    link.syncedLayer = collider.sceneObject()->layer();
}

void PhysicsWorld::Detach(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    // Fixtures go first, while their body still exists. Only a collider's own static body is
    // destroyed here; a rigidbody's body stays and merely loses this collider from its list.
    DestroyFixtures(collider);
    if (link.ownBody) world_->DestroyBody(link.ownBody);
    if (link.rigidbody) std::erase(link.rigidbody->link_.colliders, &collider);
    link.ownBody = nullptr;
    link.body = nullptr;
    link.rigidbody = nullptr;
    link.needsAttach = true;
}

void PhysicsWorld::BuildFixtures(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    const Transform& transform = *collider.transform();
    ShapeBuilder builder(collider, transform, *link.body, link.fixtures);
    collider.BuildShapes(builder);
    const b2Transform relative = b2MulT(link.body->GetTransform(), PlanarPose(transform));
    // Remembers the placement the shapes were built for, which SyncCollider compares against.
    // Scale belongs to it because Box2D bodies have none, so a new scale needs new shapes.
    link.shapePosition = FromB2(relative.p);
    link.shapeAngle = relative.q.GetAngle();
    link.shapeScale = transform.lossyScale().ToVector2();
    link.shapeChanged = false;
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    Collider2D::Link& link = collider.link_;
    // With no fixtures the loop never touches link.body, which is still null on a first attach.
    for (b2Fixture* fixture : link.fixtures) link.body->DestroyFixture(fixture);
    link.fixtures.clear();
}

// Writes only bodies Box2D moved, and records the transforms' new change counts so the next sync
// does not push the same pose back.
void PhysicsWorld::WriteBackPoses() {
    for (Rigidbody2D* body : bodies_) {
        Rigidbody2D::Link& link = body->link_;
        b2Body* b2 = link.body;
        if (!b2 || b2->GetType() == b2_staticBody || !b2->IsAwake() || !b2->IsEnabled()) continue;
        const Vector2 position = FromB2(b2->GetPosition());
        const float angle = b2->GetAngle();
        // Exact comparison is intended: the stored values came from this body, so any difference
        // means it moved.
        if (position == link.writtenPosition && angle == link.writtenAngle) continue;
        Transform& transform = *body->transform();
        // Box2D knows only the plane, so the object's depth is carried over.
        const float z = transform.position().z;
        // Writing the rotation would flatten any tilt about x or y, so it is written only when the
        // angle really changed.
        if (angle != link.writtenAngle)
            transform.SetPositionAndRotation(Vector3(position, z),
                                             Quaternion::Euler(0, 0, angle * physics_detail::kRadiansToDegrees));
        else
            transform.SetPosition(Vector3(position, z));
        link.writtenPosition = position;
        link.writtenAngle = angle;
        link.syncedChange = transform.changeCount();
        // Done after the transform is written, since moving the body's object carries the
        // colliders below it along and would otherwise look like a scene change.
        for (Collider2D* collider : link.colliders) collider->link_.syncedChange = collider->transform()->changeCount();
    }
}

// A static body never wakes what sleeps on it by itself; a moved one must, or old contacts stay.
void PhysicsWorld::WakeTouching(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

// A rigidbody counts only when it is registered with this world and has its Box2D body. On null,
// Attach gives the collider a static body of its own.
Rigidbody2D* PhysicsWorld::BodyFor(const Collider2D& collider) const {
    Rigidbody2D* body = collider.GetComponentInParent<Rigidbody2D>();
    return body && body->link_.world == this && body->link_.body ? body : nullptr;
}

bool PhysicsWorld::Accepts(b2Fixture& fixture, int layerMask) const {
    const Collider2D* collider = ColliderOf(&fixture);
    if (!collider || collider->IsDestroyed() || !collider->isActiveAndEnabled()) return false;
    const int layer = collider->sceneObject()->layer();
    // The cast turns the mask -1 into 32 set bits and makes the shift fill with zeros. For layer
    // 3, mask 8 gives 8 >> 3 = 1 and passes, while mask 4 gives 0 and is refused.
    return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

}  // namespace engine
