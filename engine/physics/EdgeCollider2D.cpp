/*
 * Stores the line's points and hands them to the shape builder as one edge per neighbouring pair.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Debug.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    if (points_.size() < 2) {
        Debug::LogError(ToString() + ": an edge needs at least 2 points");
        return;
    }
    // Three points give two edges; the last point is not joined to the first.
    for (size_t i = 0; i + 1 < points_.size(); ++i) builder.AddEdge(points_[i] + offset(), points_[i + 1] + offset());
}

}  // namespace engine
