#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A convex polygon of 3 to 8 points in the object's local space, shifted by the offset. Points that
// do not form a convex outline collide as their convex hull.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
