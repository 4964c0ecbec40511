#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class SceneObject;
class Transform;

// A part of a scene object. Components are created by SceneObject::AddComponent and owned by their
// object; they are destroyed with it or by Destroy(component).
//
// Every component type must be copy-constructible to be copied by Instantiate (a type that is not
// is skipped with a logged error). The copy constructor copies settings and references; a
// reference held as a Ref that points into the copied tree is turned to the copy by the copier
// itself (hold references as Refs, never raw pointers).
class Component : public Object {
public:
    [[nodiscard]] SceneObject* sceneObject() const { return owner_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;

    // Shorthands for the same lookups on the owning object.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    // Lifecycle hooks. Awake runs once, when the object is first active in the hierarchy (at once
    // for a component added to an active object). OnEnable and OnDisable follow activation (and
    // `enabled` for behaviours). OnDestroy runs at the end of the frame of Destroy, only for a
    // component that had woken.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component is on and its object active (plain components are always on).
    [[nodiscard]] virtual bool isActiveAndEnabled() const;

    // Makes a copy of a component of the same type; null for a type that cannot be copied.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;  // null for a type that cannot be copied
    bool awoken_ = false;
};

}  // namespace engine
