#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/ReferenceRemapper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

SceneObject* World::CopyTree(const SceneObject& original, ReferenceRemapper& remapper) {
    std::vector<Component*> copies;
    SceneObject* root = CopyObject(original, remapper, copies);
    for (Component* copy : copies) {
        try {
            copy->RemapReferences(remapper);
        } catch (const std::exception& e) {
            Debug::LogException("RemapReferences of " + copy->ToString() + ": " + e.what());
        }
    }
    return root;
}

// Settings and components are copied; the copy is inactive in the hierarchy until
// ActivateNewTree, so no hook runs while the tree is half built.
SceneObject* World::CopyObject(const SceneObject& original, ReferenceRemapper& remapper,
                               std::vector<Component*>& copies) {
    SceneObject* copy = NewObject(original.name());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->activeInHierarchy_ = false;
    remapper.Add(&original, copy);

    const Transform& sourceTransform = *original.transform_;
    auto transform = std::unique_ptr<Transform>(
        static_cast<Transform*>(sourceTransform.cloner_(sourceTransform).release()));
    transform->owner_ = copy;
    transform->cloner_ = sourceTransform.cloner_;
    copy->transform_ = transform.get();
    copy->components_.front() = std::move(transform);
    remapper.Add(&sourceTransform, copy->transform_);
    copies.push_back(copy->transform_);

    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        if (component.IsDestroyed()) continue;
        if (!component.cloner_) {
            Debug::LogError("Instantiate: " + component.ToString() + " cannot be copied; the copy lacks it");
            continue;
        }
        std::unique_ptr<Component> clone = component.cloner_(component);
        clone->owner_ = copy;
        clone->cloner_ = component.cloner_;
        remapper.Add(&component, clone.get());
        copies.push_back(clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const Transform* child : sourceTransform.children()) {
        if (child->sceneObject()->IsDestroyed()) continue;
        SceneObject* childCopy = CopyObject(*child->sceneObject(), remapper, copies);
        childCopy->transform_->AttachTo(copy->transform_, -1);
    }
    return copy;
}

}  // namespace engine
