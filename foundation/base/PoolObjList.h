#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace foundation {

// The copies of one template that a pool knows. An instance is in at most one of the two sets.
// Sets are keyed by instance id; the handle beside it tells whether the instance still exists.
class PoolObjList {
public:
    using ObjectSet = std::unordered_map<int, engine::Ref<engine::SceneObject>>;

    // An idle copy placed at position and rotation (idle copies destroyed from outside are logged
    // and dropped), else a new copy of `prefab` made there. The result is in Spawned.
    engine::SceneObject* Spawn(const engine::SceneObject& prefab, engine::Vector3 position,
                               engine::Quaternion rotation);
    // Moves the instance from Spawned to Despawned and deactivates it.
    void Despawn(engine::SceneObject& instance);
    // With destroy, destroys every instance of both sets; always forgets them all.
    void Clean(bool destroy);

    ObjectSet Spawned;    // handed out and not yet returned
    ObjectSet Despawned;  // idle, inactive, ready for reuse
};

}  // namespace foundation
