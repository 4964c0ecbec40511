#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a scene object, local to its parent, and the object's place in
// the hierarchy (parent and ordered children). World values are derived and cached.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);  // copies the local placement, not the hierarchy
    ~Transform() override;

    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales (exact without rotated non-uniform scale).
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::Up(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::Forward(); }

    void Translate(Vector3 offset) { SetPosition(position() + offset); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    // Local ↔ world conversions through the whole parent chain (exact).
    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }
    [[nodiscard]] Vector3 TransformVector(Vector3 localVector) const;
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 worldVector) const;

    [[nodiscard]] Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (null: to the root), last among its children. With
    // keepWorld the world placement stays; otherwise the local values stay. A parent inside this
    // transform's own subtree, or in another world, is refused with a logged error.
    void SetParent(Transform* parent, bool keepWorld = true);
    [[nodiscard]] Transform* root();
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
    // A descendant by name, or by a path of names joined by '/' ("Panel/Button").
    [[nodiscard]] Transform* Find(const std::string& path) const;
    void DetachChildren();

    // Rises whenever this transform's world placement changes, its ancestors' changes included.
    [[nodiscard]] uint64_t changeCount() const { return changeCount_; }

protected:
    // Told when the world placement changed (after the caches were dropped).
    virtual void OnPlacementChanged() {}
    // Told when the parent changed.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class World;

    void MarkChanged();
    void AttachTo(Transform* parent, int index);
    void DetachFromParent();
    [[nodiscard]] Vector3 ApplyLocal(Vector3 point) const;
    [[nodiscard]] Vector3 UnapplyLocal(Vector3 point) const;

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable bool worldCached_ = false;
    uint64_t changeCount_ = 0;
};

}  // namespace engine
