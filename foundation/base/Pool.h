#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/base/PoolObjList.h"

namespace foundation {

template <class T = void>
class Pool;

// An instance pool of scene objects keyed by the template they were copied from, so effects and
// markers are reused instead of created and destroyed each time. `Pool<>` is the plain pool;
// `Pool<T>` (below) adds a static accessor for a pool type T deriving from it.
//
//   SceneObject* spark = pool->Spawn(sparkTemplate, hitPoint);
//   ...
//   pool->Despawn(spark);
//
// Main thread only. A spawned instance is active; a despawned one is inactive and kept for reuse.
template <>
class Pool<void> : public engine::Behaviour {
public:
    Pool() = default;
    Pool(const Pool& other);  // copies the settings, not the instances

    // A copy of `prefab` (an idle one when there is one) at the world position and rotation.
    // Null, with a logged error, when `prefab` is missing or destroyed.
    engine::SceneObject* Spawn(const engine::SceneObject* prefab);
    engine::SceneObject* Spawn(const engine::SceneObject* prefab, engine::Vector3 position);
    engine::SceneObject* Spawn(const engine::SceneObject* prefab, engine::Vector3 position,
                               engine::Quaternion rotation);
    // Takes a spawned instance back. Null or destroyed: std::invalid_argument. An instance this
    // pool does not hold as spawned is logged and destroyed.
    void Despawn(engine::SceneObject* ins);
    // Takes back every spawned copy of `prefab`; those destroyed from outside are dropped.
    // A template this pool never spawned: std::invalid_argument.
    void DespawnAll(const engine::SceneObject* prefab);
    // Forgets every instance; with destroy, destroys them first.
    void Clean(bool destroy);

    // Settings of the scene.
    bool _asParentWhenSpawn = true;     // a spawned instance goes under the pool's object
    bool _asParentAfterDespawn = true;  // a despawned instance goes under the pool's object
    bool _sendPoolMsg = false;          // spawn and despawn notices go to the instance's IPoolObject

private:
    void Forget(int instanceId, PoolObjList& list);

    std::unordered_map<int, std::unique_ptr<PoolObjList>> _prefabToList;  // by template id
    std::unordered_map<int, PoolObjList*> _insToList;  // spawned instances by id, to their list
};

// A pool type T reachable through T::Ins(): the last pool of that type to wake, until it is
// destroyed. T derives from Pool<T>; a T that overrides Awake or OnDestroy calls the base hook.
template <class T>
class Pool : public Pool<void> {
public:
    [[nodiscard]] static T* Ins() { return _instance.Get(); }

    // Registers this pool (std::bad_cast when it is not a T), then runs the base hook.
    void Awake() override {
        _instance = &dynamic_cast<T&>(*this);
        Pool<void>::Awake();
    }
    // Only the registered pool clears the registration, so a newer pool keeps it.
    void OnDestroy() override {
        if (_instance.Origin() == static_cast<const engine::Object*>(this)) _instance = nullptr;
    }

protected:
    Pool() = default;
    Pool(const Pool& other) : Pool<void>(other) {}

private:
    static inline engine::Ref<T> _instance;  // the registered pool, one per T
};

}  // namespace foundation
