#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// An object of a scene: name, tag, layer, activity, a Transform and an ordered list of
// components. Created with SceneObject::Create and owned by its world (the live scene, or the
// template store while a template is built); destroyed with Destroy.
class SceneObject final : public Object {
public:
    // A new active object at the origin, in the world objects are being created in.
    static SceneObject* Create(std::string name = "New Object");
    // Same, with a transform of a derived type (RectTransform for UI).
    template <class TTransform>
    static SceneObject* CreateWith(std::string name);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] World* world() const { return world_; }
    // True for the objects of a template tree, which run no hooks and are found by no lookup.
    [[nodiscard]] bool IsTemplate() const;

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // The root was marked to survive scene loads (DontDestroyOnLoad).
    [[nodiscard]] bool isKept() const { return kept_; }
    void SetActive(bool active);

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Lookups skip destroyed components. T may be a component type or an interface.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first in order; inactive ones only if asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents up to the root.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active live objects by name or tag (first found), as a component engine gives them.
    [[nodiscard]] static SceneObject* FindByName(const std::string& name);
    [[nodiscard]] static SceneObject* FindWithTag(const std::string& tag);
    [[nodiscard]] static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    SceneObject(std::string name, World* world);

    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    void ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // the transform is the first
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool kept_ = false;    // survives scene loads (DontDestroyOnLoad on its root)
    int storeSlot_ = -1;  // index in the world's object list
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
}
template <class T>
constexpr Component::Cloner ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>)
        return &CloneComponent<T>;
    else
        return nullptr;
}
}  // namespace detail

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name) {
    SceneObject* object = Create(std::move(name));
    object->ReplaceTransform(std::make_unique<TTransform>(), detail::ClonerFor<TTransform>());
    return object;
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component), detail::ClonerFor<T>());
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (T* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->sceneObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* at = transform_; at; at = at->parent())
        if (T* found = at->sceneObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
