/*
 * Keeps the outline's points, marks the shape changed when they are replaced, and shifts a copy by
 * the offset for each build.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    std::vector<Vector2> shifted = points_;
    for (Vector2& point : shifted) point += offset();
    builder.AddPolygon(shifted);
}

}  // namespace engine
