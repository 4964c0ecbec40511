
/*
 * Sorts the registered controllers into the trees they belong to and runs each tree axis by axis.
 * RebuildAll climbs from every enabled controller to its root, drops roots that lie below another
 * and hands the rest to LayOutTree; ForceRebuildLayoutImmediate takes the same path for one
 * rectangle. The registry belongs to the current engine and holds plain pointers, so a controller
 * has to unregister before its memory goes.
 */
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The running engine's layout controllers.
struct LayoutControllers {
    std::vector<Component*> list;
};
std::vector<Component*>& Registered() { return Engine::Current().Local<LayoutControllers>().list; }

// Only an active and enabled controller counts, so switching off a parent's group cuts the climb
// in LayoutRoot there and the child becomes a root itself.
bool DrivesChildren(const SceneObject* object) {
    for (ILayoutController* controller : object->GetComponents<ILayoutController>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(controller);
        if (controller->ControlsChildren() && behaviour && behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object whose tree lays `object` out: up through parents that drive their children.
SceneObject* LayoutRoot(SceneObject* object) {
    SceneObject* root = object;
    for (Transform* parent = object->transform()->parent(); parent; parent = parent->parent()) {
        if (!DrivesChildren(parent->sceneObject())) break;
        root = parent->sceneObject();
    }
    return root;
}

// A node's controllers run before its children are visited, so a child's controller works with the
// rectangle its parent has just settled. An inactive or destroyed object ends the descent for its
// whole subtree.
void LayOut(SceneObject& object, int axis) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    std::vector<ILayoutController*> controllers = object.GetComponents<ILayoutController>();
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const ILayoutController* c) { return !c->ControlsChildren(); });
    for (ILayoutController* controller : controllers) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(controller);
        if (behaviour && behaviour->isActiveAndEnabled()) controller->SetLayout(axis);
    }
    // A copy, so the loop keeps a steady list if a controller reorders the children.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) LayOut(*child->sceneObject(), axis);
}

void LayOutTree(SceneObject& root) {
    LayOut(root, 0);
    LayOut(root, 1);
}

}  // namespace

void LayoutRebuilder::Register(Component& controller) {
    LayoutSystem::Ensure();
    Registered().push_back(&controller);
}

void LayoutRebuilder::Unregister(Component& controller) {
    std::erase(Registered(), &controller);
}

void LayoutRebuilder::RebuildAll() {
    std::vector<SceneObject*> roots;
    for (Component* controller : Registered()) {
        if (controller->IsDestroyed() || !controller->isActiveAndEnabled()) continue;
        SceneObject* root = LayoutRoot(controller->sceneObject());
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // A root inside another root's tree is laid out with it.
    std::vector<Ref<SceneObject>> outermost;
    for (SceneObject* root : roots) {
        bool inside = false;
        for (Transform* at = root->transform()->parent(); at && !inside; at = at->parent())
            inside = std::find(roots.begin(), roots.end(), at->sceneObject()) != roots.end();
        if (!inside) outermost.emplace_back(root);
    }
    // Weak references, because laying out one tree may destroy the root of a later one.
    for (const Ref<SceneObject>& root : outermost)
        if (root) LayOutTree(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    LayOutTree(*LayoutRoot(rect.sceneObject()));
}

}  // namespace engine
