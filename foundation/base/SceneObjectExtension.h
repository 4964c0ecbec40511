#pragma once

#include "engine/core/SceneObject.h"

namespace foundation {

struct SceneObjectExtension {
    // The object's component of type T, or a new one added when it has none.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }

    SceneObjectExtension() = delete;
};

}  // namespace foundation
