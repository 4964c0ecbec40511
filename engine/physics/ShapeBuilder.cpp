/*
 * Validates a collider's shapes and creates their fixtures. The Add methods for circles, polygons
 * and edges map points with ToBody and compare sizes with Box2D's linear slop before building a
 * shape, since Box2D asserts on degenerate polygons. Accepted shapes all go through Add, which
 * fills in the material and trigger flag and appends the new fixture to the caller's list.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

// Relative speed (m/s) below which Box2D would turn a bounce into a rest; kept tiny so slow balls
// still bounce with their full bounciness.
constexpr float kRestitutionThreshold = 0.01f;
// A dynamic body's mass follows from its area: a 2 by 3 box weighs 6 kg.
constexpr float kDensity = 1.0f;  // kg per square metre

// Twice the area of the convex hull of the points (monotone chain), 0 when they are collinear.
float HullArea(std::span<const b2Vec2> points) {
    // Points Box2D would weld together count once.
    b2Vec2 sorted[b2_maxPolygonVertices];
    size_t count = 0;
    for (size_t i = 0; i < points.size() && i < b2_maxPolygonVertices; ++i) {
        // Half the slop is the distance at which b2PolygonShape::Set merges vertices, so an
        // outline that would collapse to two points is caught here and not by its assertion.
        const bool welded = std::any_of(sorted, sorted + count, [&](b2Vec2 kept) {
            return b2DistanceSquared(kept, points[i]) < 0.25f * b2_linearSlop * b2_linearSlop;
        });
        if (!welded) sorted[count++] = points[i];
    }
    if (count < 3) return 0;
    auto before = [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    for (size_t i = 1; i < count; ++i)  // insertion sort: at most 8 points
        for (size_t j = i; j > 0 && before(sorted[j], sorted[j - 1]); --j) std::swap(sorted[j], sorted[j - 1]);
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    size_t size = 0;
    auto turn = [](b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); };
    // Lower chain, left to right: a point that makes a right turn or lies on a straight line is
    // popped.
    for (size_t i = 0; i < count; ++i) {
        while (size >= 2 && turn(hull[size - 2], hull[size - 1], sorted[i]) <= 0) --size;
        hull[size++] = sorted[i];
    }
    // Upper chain, from the second last point back to the first, which closes the loop. The bound
    // lower keeps the finished lower chain from being popped.
    for (size_t i = count - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && turn(hull[size - 2], hull[size - 1], sorted[i]) <= 0) --size;
        hull[size++] = sorted[i];
    }
    float area = 0;
    // Shoelace sum: a unit square with a corner at the origin gives 0 + 1 + 1 + 0 = 2.
    for (size_t i = 0; i + 1 < size; ++i) area += b2Cross(hull[i], hull[i + 1]);
    return area;
}

}  // namespace

ShapeBuilder::ShapeBuilder(Collider2D& collider, const Transform& transform, b2Body& body, std::vector<b2Fixture*>& out)
    : collider_(collider), transform_(transform), body_(body), out_(out) {}

b2Vec2 ShapeBuilder::ToBody(Vector2 localPoint) const {
    const Vector2 world = transform_.TransformPoint(Vector3(localPoint)).ToVector2();
    // The inverse of the body's pose, which has no scale, so the object's scale stays in the
    // point. For an unrotated body at (5, 0), world point (6, 1) becomes (1, 1).
    return b2MulT(body_.GetTransform(), physics_detail::ToB2(world));
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    const Vector3 scale = transform_.lossyScale();
    // Absolute values, as a mirrored object has a negative scale: radius 0.5 at scale (-2, 1)
    // gives 1.
    const float scaled = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!(scaled > b2_linearSlop)) {
        Debug::LogError(collider_.ToString() + ": the circle is too small to collide");
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToBody(center);
    circle.m_radius = scaled;
    Add(circle);
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> points) {
    // Must come before the copy into the fixed array below.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        Debug::LogError(collider_.ToString() + ": a polygon needs 3 to 8 points");
        return;
    }
    b2Vec2 mapped[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) mapped[i] = ToBody(points[i]);
    const std::span<const b2Vec2> vertices(mapped, points.size());
    // Written as a negation so that a NaN area is refused too.
    if (!(HullArea(vertices) > b2_linearSlop * b2_linearSlop)) {
        Debug::LogError(collider_.ToString() + ": the polygon has no area");
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    Add(polygon);
}

void ShapeBuilder::AddEdge(Vector2 a, Vector2 b) {
    const b2Vec2 start = ToBody(a);
    const b2Vec2 end = ToBody(b);
    // A segment no longer than the slop is skipped without a log.
    if (!(b2DistanceSquared(start, end) > b2_linearSlop * b2_linearSlop)) return;
    b2EdgeShape edge;
    edge.SetTwoSided(start, end);
    Add(edge);
}

void ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = kDensity;
    def.friction = collider_.material().friction;
    def.restitution = collider_.material().bounciness;
    def.restitutionThreshold = kRestitutionThreshold;
    def.isSensor = collider_.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    // CreateFixture clones the shape, so the callers may pass one from their stack.
    out_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
