/*
 * Answers ray, circle and point queries in two stages: Box2D's tree finds candidate fixtures, then
 * an exact test on each shape decides. Raycast asks OverlapPoint first, which also brings the
 * world up to date for it, and CircleCast takes the front of CircleCastAll's sorted list. The
 * box-based queries share candidates_ as scratch, emptied whenever a Collect is made, so one
 * query's list is gone once the next begins. Accepts applies the layer mask in each of them.
 */
#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

// Queries of the physics world. Each one syncs the world with the scene first. A cast that starts
// inside a collider hits it at distance 0 with the normal against the direction; triggers are hit
// like any other collider.
namespace engine {
namespace {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::ToB2;

// Collects the fixtures whose bounds meet a box, as Box2D's tree walk finds them.
class Collect final : public b2QueryCallback {
public:
    explicit Collect(std::vector<b2Fixture*>& out) : out_(out) { out_.clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

class ClosestRay final : public b2RayCastCallback {
public:
    using Filter = bool (*)(const PhysicsWorld&, b2Fixture&, int);
    ClosestRay(const PhysicsWorld& world, Filter accepts, int layerMask)
        : world_(world), accepts_(accepts), layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // A negative return makes Box2D skip this fixture and go on with the ray at its current
        // length.
        if (!accepts_(world_, *fixture, layerMask_)) return -1;  // pass through
        if (fraction < best) {
            best = fraction;
            hit = fixture;
            hitPoint = point;
            hitNormal = normal;
        }
        // Returning the fraction clips the ray there: after a hit at 0.4, Box2D searches only the
        // first 0.4 of the ray. Fixtures are not reported in order of distance, hence the
        // comparison above.
        return fraction;
    }

    // Starts above 1, the largest fraction a ray can report, so the first accepted hit is taken.
    float best = 2;
    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint{0, 0};
    b2Vec2 hitNormal{0, 0};

private:
    const PhysicsWorld& world_;
    Filter accepts_;
    int layerMask_;
};

// Works for a cast in any direction: (3, 0) to (0, 4) with margin 1 gives the box (-1, -1) to (4,
// 5).
b2AABB BoundsOf(Vector2 a, Vector2 b, float margin) {
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin);
    box.upperBound = b2Vec2(std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin);
    return box;
}

// The cast's length in world units, or a negative value for a cast that cannot run.
float CastLength(Vector2 direction, float distance) {
    // The negated comparison also refuses a NaN distance. Zero is valid, and infinity is cut to
    // the maximum below.
    if (direction.SqrMagnitude() == 0 || !(distance >= 0)) return -1;
    return std::min(distance, PhysicsWorld::kMaxCastDistance);
}

}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const float length = CastLength(direction, distance);
    if (length < 0) return {};
    const Vector2 unit = direction.Normalized();
    // Box2D's ray cast does not report a circle or polygon that contains the ray's start, so that
    // case is settled here.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) return {inside, origin, -unit, 0, 0};
    // Box2D asserts on a ray without length, so a cast this short ends after the test at its
    // origin.
    if (length * length <= b2_epsilon) return {};

    // Accepts is private. A lambda written inside this member function may call it, and ClosestRay
    // may not.
    ClosestRay closest(
        *this, [](const PhysicsWorld& world, b2Fixture& fixture, int mask) { return world.Accepts(fixture, mask); },
        layerMask);
    world_->RayCast(&closest, ToB2(origin), ToB2(origin + unit * length));
    if (!closest.hit) return {};
    return {ColliderOf(closest.hit), FromB2(closest.hitPoint), FromB2(closest.hitNormal), closest.best * length,
            closest.best};
}

std::vector<RaycastHit2D> PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                      int layerMask) {
    std::vector<RaycastHit2D> hits;
    const float length = CastLength(direction, distance);
    if (length < 0 || !(radius >= 0)) return hits;
    SyncTransforms();
    const Vector2 unit = direction.Normalized();
    const Vector2 end = origin + unit * length;
    Collect collect(candidates_);
    // The box encloses the whole path of the circle. On a slanted cast it also takes in fixtures
    // far from the path, which the tests below drop.
    world_->QueryAABB(&collect, BoundsOf(origin, end, radius));

    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform circlePose(ToB2(origin), b2Rot(0));
    b2DistanceProxy circleProxy;
    // The proxy points into circle instead of copying it, so circle must live as long as the loop.
    circleProxy.Set(&circle, 0);
    for (b2Fixture* fixture : candidates_) {
        if (!Accepts(*fixture, layerMask)) continue;
        const b2Transform& bodyPose = fixture->GetBody()->GetTransform();
        // Chain shapes have one child per segment; circles, polygons and single edges have one.
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2DistanceProxy shapeProxy;
            shapeProxy.Set(fixture->GetShape(), child);
            RaycastHit2D hit;
            // The final true counts the radii in, so the distance is between surfaces and is 0
            // when the shapes touch or overlap.
            b2DistanceInput start{shapeProxy, circleProxy, bodyPose, circlePose, true};
            b2SimplexCache cache{};
            b2DistanceOutput gap;
            b2Distance(&gap, &cache, &start);
            if (gap.distance <= 0) {
                hit = {ColliderOf(fixture), FromB2(gap.pointA), -unit, 0, 0};
            } else {
                // The collider's shape stands still and the circle moves by the last argument, so
                // lambda is a fraction of the cast: 0.25 of a length of 8 is a distance of 2.
                const b2ShapeCastInput cast{shapeProxy, circleProxy, bodyPose, circlePose, ToB2(unit * length)};
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &cast)) continue;
                Vector2 normal = FromB2(out.normal);
                // Keeps the normal facing the caster: for a cast along (1, 0), (0.8, 0.6) becomes
                // (-0.8, -0.6).
                if (Vector2::Dot(normal, unit) > 0) normal = -normal;
                hit = {ColliderOf(fixture), FromB2(out.point), normal, out.lambda * length, out.lambda};
            }
            // One hit per collider: the nearest of its shapes.
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [&](const RaycastHit2D& kept) { return kept.collider == hit.collider; });
            if (same == hits.end())
                hits.push_back(hit);
            else if (hit.distance < same->distance)
                *same = hit;
        }
    }
    // Stable, so hits at equal distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = CircleCastAll(origin, radius, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
    SyncTransforms();
    Collect collect(candidates_);
    // The small margin gives the box some extent; TestPoint then decides with the exact point.
    // Edge shapes contain no point, so they are not found here.
    world_->QueryAABB(&collect, BoundsOf(point, point, b2_linearSlop));
    // With several colliders at the point, the first in tree order wins, which is no particular
    // order for the caller.
    for (b2Fixture* fixture : candidates_)
        if (Accepts(*fixture, layerMask) && fixture->TestPoint(ToB2(point))) return ColliderOf(fixture);
    return nullptr;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask) {
    // Refuses a negative or NaN radius; a radius of 0 is allowed.
    if (!(radius >= 0)) return nullptr;
    SyncTransforms();
    Collect collect(candidates_);
    world_->QueryAABB(&collect, BoundsOf(center, center, radius));
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform circlePose(ToB2(center), b2Rot(0));
    for (b2Fixture* fixture : candidates_) {
        if (!Accepts(*fixture, layerMask)) continue;
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(fixture->GetShape(), child, &circle, 0, fixture->GetBody()->GetTransform(), circlePose))
                return ColliderOf(fixture);
    }
    return nullptr;
}

}  // namespace engine
