/*
 * Keeps a box's size and hands its outline to the shape builder as a four-cornered polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vector2 half = size_ * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) without offset runs from (-1, -0.5) to
    // (1, 0.5).
    const Vector2 corners[] = {offset() + Vector2(-half.x, -half.y), offset() + Vector2(half.x, -half.y),
                               offset() + Vector2(half.x, half.y), offset() + Vector2(-half.x, half.y)};
    builder.AddPolygon(corners);
}

}  // namespace engine
