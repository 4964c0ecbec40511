#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics of the running engine, in the component-engine style; every call goes to
// PhysicsWorld::Ensure(). Queries first bring Box2D up to date with every transform change made
// before them. Masks are bit sets of layers (LayerMask::GetMask). A cast starting inside a collider
// hits it at distance 0; triggers are hit like any other collider. Not for use inside Box2D
// callbacks (the engine never runs game code there: contacts are delivered after the step).
//
//   engine::RaycastHit2D hit = engine::Physics2D::Raycast(start, engine::Vector2::Down(), 2.0f,
//                                                         engine::LayerMask::GetMask({"BottomLimit"}));
//   if (hit && hit.collider->CompareTag("Floor")) ...
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // Colliders on these two layers stop (or, with false, start again) touching each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The first collider along the ray.
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              int layerMask = AllLayers);
    // The first collider that a circle moved along the direction meets.
    [[nodiscard]] static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = Infinity, int layerMask = AllLayers);
    // Every collider the moving circle meets, one hit each, nearest first.
    [[nodiscard]] static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                                 float distance = Infinity, int layerMask = AllLayers);
    // A collider containing the point (edges contain none), or null.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    // A collider overlapping the circle, or null.
    [[nodiscard]] static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);

    // Pushes every pending scene change to Box2D now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
