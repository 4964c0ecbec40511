#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through two or more points in the object's local space, shifted by the offset.
// Its segments collide from both sides and have no inside.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
