#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Marks an object (with its whole subtree) or a component destroyed at once: handles read as
// none, lookups skip it, it gets no more updates. Its OnDisable and OnDestroy run and it is freed
// at the end of the frame. Destroying twice, or null, is harmless.
void Destroy(Object* target);
// The same after `seconds` of game time.
void Destroy(Object* target, float seconds);
// Keeps the root of this object's tree through scene loads.
void DontDestroyOnLoad(SceneObject* object);

// A deep copy of a template or a live object's tree, in the world objects are created in. The
// copy's references that pointed inside the original tree point into the copy. Without a place,
// the local placement is kept under `parent`; with one, the copy is put there in world space.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
// The copy's component that corresponds to `original` (same object path and index).
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// The first active, enabled component of type T in the live world (inactive ones when asked).
template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false);
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
// Copies the tree of `original`'s object and returns the copy of `original` itself.
Component* InstantiateComponent(const Component* original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);
}  // namespace detail

template <class T>
T* Instantiate(const T* original, Transform* parent) {
    return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, nullptr, nullptr));
}

template <class T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, &position, &rotation));
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (const auto& object : Engine::Current().world().objects()) {
        if (object->IsDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
        for (const auto& component : object->components()) {
            T* found = dynamic_cast<T*>(component.get());
            if (found && !component->IsDestroyed() && (includeInactive || component->isActiveAndEnabled()))
                return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (const auto& object : Engine::Current().world().objects()) {
        if (object->IsDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
        for (const auto& component : object->components()) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && !component->IsDestroyed() && (includeInactive || component->isActiveAndEnabled()))
                found.push_back(match);
        }
    }
    return found;
}

}  // namespace engine
