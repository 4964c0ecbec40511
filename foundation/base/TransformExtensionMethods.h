#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Placement shorthands on a scene object's transform. Positions and scales are 3D vectors,
// angles degrees; the one-axis setters keep the other two axes.
struct TransformExtensionMethods {
    static void SetPositionX(engine::Transform& transform, float x);
    static void SetPositionY(engine::Transform& transform, float y);
    static void SetPositionZ(engine::Transform& transform, float z);
    static void SetLocalPositionX(engine::Transform& transform, float x);
    static void SetLocalPositionY(engine::Transform& transform, float y);
    static void SetLocalPositionZ(engine::Transform& transform, float z);
    static void SetLocalScaleX(engine::Transform& transform, float x);
    static void SetLocalScaleY(engine::Transform& transform, float y);
    static void SetLocalScaleZ(engine::Transform& transform, float z);
    static void SetEulerAngleX(engine::Transform& transform, float x);
    static void SetEulerAngleY(engine::Transform& transform, float y);
    static void SetEulerAngleZ(engine::Transform& transform, float z);
    static void SetLocalEulerAngleX(engine::Transform& transform, float x);
    static void SetLocalEulerAngleY(engine::Transform& transform, float y);
    static void SetLocalEulerAngleZ(engine::Transform& transform, float z);
    static void SetUniformLocalScale(engine::Transform& transform, float uniformScale);
    // Local position zero, local rotation identity, local scale one.
    static void ResetLocal(engine::Transform& transform);

    // The child at `name` (a name or a '/' path); when there is none, a new empty object of that
    // name made a child and reset to the parent's placement.
    static engine::Transform* FindOrCreate(engine::Transform& transform, const std::string& name);
    // The first of the transform itself and its active descendants, depth first in child order,
    // whose name equals `name`; null when none.
    [[nodiscard]] static engine::Transform* FindInAllChild(engine::Transform& transform,
                                                           const std::string& name);
    // The same, for a name that contains `name`.
    [[nodiscard]] static engine::Transform* FindInAllChildFuzzy(engine::Transform& transform,
                                                                const std::string& name);
    // Destroys the object of every direct child (freed at the end of the frame).
    static void DestroyAllChildren(engine::Transform& transform);

    // The world position projected by the main camera to screen pixels (bottom-left origin);
    // zero, with a logged error, without a main camera.
    [[nodiscard]] static engine::Vector2 ScreenPos(const engine::Transform& transform);
    // ScreenPos divided by the screen size: (0, 0) bottom left, (1, 1) top right.
    [[nodiscard]] static engine::Vector2 ScreenPosRate(const engine::Transform& transform);

    // Sets the local scale so that every ancestor's local scale is divided out (rotations are not
    // taken into account) and returns it.
    static engine::Vector3 CounteractLocalScale(engine::Transform& transform);
    // `scale` divided axis by axis by the local scale of every ancestor.
    [[nodiscard]] static engine::Vector3 CounteractLocalScaleRecursion(const engine::Transform& transform,
                                                                       engine::Vector3 scale);

    TransformExtensionMethods() = delete;
};

}  // namespace foundation
