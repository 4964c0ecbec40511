#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Finding and calling the hooks of EventInterfaces.h on components.
namespace ExecuteEvents {

// Calls `call(handler)` on every enabled component of `target` implementing Handler, in
// component order; returns whether there was one. The list is taken first, so a handler that
// adds or removes components does not disturb the call.
template <class Handler, class Call>
bool Execute(SceneObject* target, Call call) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> found;
    for (Handler* handler : target->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled()) found.emplace_back(component);
    }
    for (const Ref<Component>& component : found)
        if (component) call(*dynamic_cast<Handler*>(component.Get()));
    return !found.empty();
}

// Whether `object` has an enabled component implementing Handler.
template <class Handler>
[[nodiscard]] bool CanHandle(const SceneObject* object) {
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    for (Handler* handler : object->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `from` up through its parents that can handle Handler, or null.
template <class Handler>
[[nodiscard]] SceneObject* GetEventHandler(SceneObject* from) {
    for (Transform* at = from ? from->transform() : nullptr; at; at = at->parent())
        if (CanHandle<Handler>(at->sceneObject())) return at->sceneObject();
    return nullptr;
}

// Sends to the handler found from `from` up; returns the object that took it, or null.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* from, Call call) {
    SceneObject* target = GetEventHandler<Handler>(from);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
