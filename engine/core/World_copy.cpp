/*
 * Builds a copy of an object tree in two steps. CopyObject recurses through the original, cloning
 * settings, transform, components and children, and enters each pair in the copy map. Once the
 * whole tree stands, CopyTree redirects the recorded references through that map, then hands the
 * result to the audit if one is set.
 */
#include "engine/core/Debug.h"
#include "engine/core/RefRecorder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

SceneObject* World::CopyTree(const SceneObject& original, detail::CopyMap& copies) {
    // Created before the first clone so that it is in place while the components are copied.
    // Retargeting has to wait for the complete map, since a reference may name an object copied
    // later.
    detail::RefRecorder recorder;
    SceneObject* root = CopyObject(original, copies);
    const std::vector<const Object*> references = recorder.RetargetAll(copies);
    if (copyAudit_) copyAudit_(*root, copies, references);
    return root;
}

// Settings and components are copied; the copy is inactive in the hierarchy until
// ActivateNewTree, so no hook runs while the tree is half built.
SceneObject* World::CopyObject(const SceneObject& original, detail::CopyMap& copies) {
    SceneObject* copy = NewObject(original.name());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->activeInHierarchy_ = false;
    copies.Add(&original, copy);

    const Transform& sourceTransform = *original.transform_;
    auto transform = std::unique_ptr<Transform>(
        static_cast<Transform*>(sourceTransform.cloner_(sourceTransform).release()));
    transform->owner_ = copy;
    transform->cloner_ = sourceTransform.cloner_;
    copy->transform_ = transform.get();
    // The clone replaces the transform at index 0, which is why the loop below starts at 1.
    copy->components_.front() = std::move(transform);
    copies.Add(&sourceTransform, copy->transform_);

    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        if (component.IsDestroyed()) continue;
        if (!component.cloner_) {
            Debug::LogError("Instantiate: " + component.ToString() + " cannot be copied; the copy lacks it");
            continue;
        }
        std::unique_ptr<Component> clone = component.cloner_(component);
        clone->owner_ = copy;
        // Passed on so that the copy can itself be copied.
        clone->cloner_ = component.cloner_;
        copies.Add(&component, clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const Transform* child : sourceTransform.children()) {
        // Destroyed children, like destroyed components above, get no twin and no entry in the
        // map.
        if (child->sceneObject()->IsDestroyed()) continue;
        SceneObject* childCopy = CopyObject(*child->sceneObject(), copies);
        childCopy->transform_->AttachTo(copy->transform_, -1);
    }
    return copy;
}

}  // namespace engine
