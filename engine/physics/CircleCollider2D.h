#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the object's position plus the offset.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;  // local units, before scale
};

}  // namespace engine
