#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_ = Vector2::One();  // local units, before scale
};

}  // namespace engine
