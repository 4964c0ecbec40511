#pragma once

#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Transform;

// Turns a collider's shapes, given in its object's local space, into fixtures on a Box2D body:
// each point goes through the object's whole transform (scale included) into world space and from
// there into the body's frame. A shape that degenerates (zero size, too few distinct points) is
// left out with a logged error. Used by the physics world only.
class ShapeBuilder {
public:
    ShapeBuilder(Collider2D& collider, const Transform& transform, b2Body& body, std::vector<b2Fixture*>& out);

    // A circle; its radius grows with the larger of the object's x and y scale.
    void AddCircle(Vector2 center, float radius);
    // A convex polygon (the hull of the points), 3 to 8 points.
    void AddPolygon(std::span<const Vector2> points);
    // A two-sided segment.
    void AddEdge(Vector2 a, Vector2 b);

private:
    [[nodiscard]] b2Vec2 ToBody(Vector2 localPoint) const;
    void Add(const b2Shape& shape);

    Collider2D& collider_;
    const Transform& transform_;
    b2Body& body_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace engine
