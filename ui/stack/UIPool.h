#pragma once

#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "ui/stack/UIPoolObjList.h"

namespace ui {

// A pool of screen instances per template, under its own object. A spawned instance is active and
// its IUIPoolBehaviour components heard OnUISpawned; a despawned one heard OnUIDespawn and is
// parked, inactive, under the pool (or destroyed). Main thread only.
class UIPool : public engine::Behaviour {
public:
    UIPool() = default;
    UIPool(const UIPool& other) : engine::Behaviour(other) {}

    void Awake() override;

    // An active instance of templ; none (logged) without a template.
    engine::SceneObject* Spawn(const engine::SceneObject* templ);
    // Takes an instance back; one this pool did not hand out is ignored.
    void Despawn(engine::SceneObject* ins, bool destroy);
    // Forgets every instance, destroying them when asked.
    void Clean(bool destroy);

    // The list of a template, none before its first spawn.
    [[nodiscard]] const UIPoolObjList* ListOf(const engine::SceneObject* templ) const;

private:
    // Keyed by instance id: a template or instance is never confused with a later object at the
    // same address.
    std::map<int, std::unique_ptr<UIPoolObjList>> _templateToList;
    std::map<int, UIPoolObjList*> _insToList;
};

}  // namespace ui
