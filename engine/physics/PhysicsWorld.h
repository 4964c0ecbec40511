#pragma once

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;

// The Box2D world of the running engine, an EngineSystem stepped once per fixed step:
//   1. sync: bodies and colliders removed, made, moved or rebuilt after the scene's changes;
//   2. b2World::Step, contacts buffered;
//   3. the moved bodies' poses written to their transforms;
//   4. the buffered contacts delivered to the behaviours.
// Queries (Physics2D) run the sync first, so they see every change made before them.
//
// There is one per engine, owned by it: Ensure() makes it for the running engine on first use
// (the first enabled collider or body, or the first Physics2D call). When the engine quits it lets
// go of every Box2D object and unregisters; the next engine gets a fresh world with default settings.
class PhysicsWorld final : public EngineSystem {
public:
    static constexpr float kMaxCastDistance = 100000.0f;  // world units; longer casts are cut to it

    // The world of the running engine, made and registered on first use.
    [[nodiscard]] static PhysicsWorld& Ensure();
    // The world of the running engine, or null when there is none yet.
    [[nodiscard]] static PhysicsWorld* Find();

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // Metres per second squared; (0, -9.81) by default.
    [[nodiscard]] Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Brings Box2D up to date with the scene (see the class comment); cheap when nothing changed.
    void SyncTransforms();

    [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    // Every collider the moving circle meets, one hit each, nearest first.
    [[nodiscard]] std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                          float distance, int layerMask);
    [[nodiscard]] RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                          int layerMask);
    [[nodiscard]] Collider2D* OverlapPoint(Vector2 point, int layerMask);
    [[nodiscard]] Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask);

    // The Box2D world itself, for inspection; bodies and fixtures belong to the components.
    [[nodiscard]] b2World& box2d() { return *world_; }

    void OnFixedStep(float fixedDeltaTime) override;
    void OnApplicationQuit() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    class LayerFilter final : public b2ContactFilter {
    public:
        explicit LayerFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const LayerCollisionMatrix& matrix_;
    };

    explicit PhysicsWorld(Engine& engine);

    // Registration by the components' OnEnable / OnDisable (and destructors).
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    // Moves a body to its transform's pose now (Rigidbody2D::SetPosition).
    void SyncBody(Rigidbody2D& body);

    void SweepDestroyed();
    void CreateBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void WriteBackPoses();
    static void WakeTouching(b2Body& body);
    void Retire();
    [[nodiscard]] Rigidbody2D* BodyFor(const Collider2D& collider) const;
    [[nodiscard]] bool Accepts(b2Fixture& fixture, int layerMask) const;

    Engine* engine_;
    LayerCollisionMatrix matrix_;
    LayerFilter filter_{matrix_};
    ContactBuffer contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<b2Fixture*> candidates_;  // scratch of the queries
};

}  // namespace engine
