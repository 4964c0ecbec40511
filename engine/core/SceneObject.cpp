/*
 * Builds scene objects and keeps their component list, with the transform in slot 0 from
 * construction on. Creation, activation and attach notices go through the owning world, which the
 * object points to without owning. The static lookups scan the live world's object list in order
 * and return only active objects that are not destroyed.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

// The transform is wired up by hand rather than through Attach, so the world gets no attach notice
// for it. With no parent yet, activity in the hierarchy equals the object's own flag.
SceneObject::SceneObject(std::string name, World* world) : Object(std::move(name)), world_(world) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->cloner_ = detail::ClonerFor<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    activeInHierarchy_ = activeSelf_;
}

SceneObject::~SceneObject() {
    // Components go first, while the object they point to still exists.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name) {
    World* world = World::Creating();
    if (!world) throw std::logic_error("SceneObject::Create(\"" + name + "\"): no engine is running");
    return world->NewObject(std::move(name));
}

bool SceneObject::IsTemplate() const { return world_->IsTemplateStore(); }

void SceneObject::SetActive(bool active) { world_->SetActive(*this, active); }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("SetLayer: layer " + std::to_string(layer) + " of " + ToString() +
                        " is outside 0-31; kept " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

// Owner, cloner and list entry are set before the world is told, so its handler sees a complete
// component.
Component* SceneObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    component->owner_ = this;
    component->cloner_ = cloner;
    Component* attached = component.get();
    components_.push_back(std::move(component));
    world_->OnComponentAttached(*attached);
    return attached;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner) {
    transform->owner_ = this;
    transform->cloner_ = cloner;
    transform->localPosition_ = transform_->localPosition_;
    transform->localRotation_ = transform_->localRotation_;
    transform->localScale_ = transform_->localScale_;
    Transform* parent = transform_->parent_;
    // Index and children are read before detaching, since DetachFromParent clears the parent: the
    // second of three siblings has index 1 and goes back in at 1.
    int index = transform_->GetSiblingIndex();
    std::vector<Transform*> children = transform_->children_;
    transform_->DetachFromParent();
    transform_ = transform.get();
    transform_->AttachTo(parent, index);
    for (Transform* child : children) child->parent_ = transform_;
    transform_->children_ = std::move(children);
    // This assignment destroys the old transform, so it comes after the parent and the children
    // have been pointed at the new one.
    components_.front() = std::move(transform);
    transform_->MarkChanged();
}

namespace {

template <class Match>
SceneObject* FindFirst(Match match) {
    World* world = World::Live();
    if (!world) return nullptr;
    for (const auto& object : world->objects())
        if (!object->IsDestroyed() && object->activeInHierarchy() && match(*object)) return object.get();
    return nullptr;
}

}  // namespace

SceneObject* SceneObject::FindByName(const std::string& name) {
    return FindFirst([&](const SceneObject& o) { return o.name() == name; });
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](const SceneObject& o) { return o.tag() == tag; });
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(const std::string& tag) {
    std::vector<SceneObject*> found;
    if (World* world = World::Live())
        for (const auto& object : world->objects())
            if (!object->IsDestroyed() && object->activeInHierarchy() && object->tag() == tag)
                found.push_back(object.get());
    return found;
}

}  // namespace engine
