/*
 * Provides the free functions that destroy, keep and copy scene objects, passing the work to the
 * world concerned. The Instantiate forms share InstantiateTree, which copies a whole tree and
 * records in a CopyMap which copy belongs to which original.
 */
#include "engine/core/Objects.h"

#include "engine/core/CopyMap.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

SceneObject* InstantiateTree(const SceneObject* original, Transform* parent, const Vector3* position,
                             const Quaternion* rotation, detail::CopyMap& copies) {
    if (!original || original->IsDestroyed()) {
        Debug::LogError("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    World* world = World::Creating();
    // A parent from another world is reported and dropped; the copy is still made, without that
    // parent.
    if (parent && parent->sceneObject()->world() != world) {
        Debug::LogError("Instantiate: parent " + parent->ToString() + " is not in the world copies are made in");
        parent = nullptr;
    }
    SceneObject* root = world->CopyTree(*original, copies);
    Transform* transform = root->transform();
    if (parent) transform->SetParent(parent, false);
    if (position && rotation) transform->SetPositionAndRotation(*position, *rotation);
    // Activation comes last, so the tree already has its parent and pose by then.
    world->ActivateNewTree(*root);
    return root;
}

}  // namespace

// Accepts a scene object or a component and finds the world through the scene object. The target
// itself is passed on, so a component is not replaced by its owner. Null and already destroyed
// targets are ignored, which makes repeated calls harmless.
void Destroy(Object* target) {
    if (!target || target->IsDestroyed()) return;
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    if (!object) {
        if (const auto* component = dynamic_cast<const Component*>(target)) object = component->sceneObject();
    }
    if (object) object->world()->Destroy(*target);
}

void Destroy(Object* target, float seconds) {
    if (!target) return;
    // The timer holds a handle instead of the raw pointer, because the object may be destroyed
    // before the time is up.
    Ref<Object> handle(target);
    Engine::Current().scheduler().AddTimer([handle] { Destroy(handle.Get()); }, seconds, -1, TimeKind::Scaled);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (object && !object->IsDestroyed()) object->world()->Keep(*object);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    detail::CopyMap copies;
    return InstantiateTree(original, parent, nullptr, nullptr, copies);
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    detail::CopyMap copies;
    // The addresses of these by-value parameters stay valid for the whole call; the other overload
    // passes null to leave the copied pose alone.
    return InstantiateTree(original, parent, &position, &rotation, copies);
}

namespace detail {

// Copies the component's whole scene object tree, then looks up the counterpart of the original
// component in the map. Returns null when there is no original or the tree could not be copied.
Component* InstantiateComponent(const Component* original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    if (!original) return nullptr;
    detail::CopyMap copies;
    if (!InstantiateTree(original->sceneObject(), parent, position, rotation, copies)) return nullptr;
    return dynamic_cast<Component*>(copies.CopyOf(original));
}

}  // namespace detail

}  // namespace engine
