/*
 * Times an effect's life from each activation.
 */
#include "game/effects/AutoDespawn.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "game/effects/PoolManager.h"

void AutoDespawn::OnEnable() { StartRoutine(Despawn()); }

engine::Routine AutoDespawn::Despawn() {
    if (ignoreTimeScale)
        co_await engine::WaitRealSeconds{delay};
    else
        co_await engine::WaitSeconds{delay};
    // The pool is looked up only after the wait; without one the object is destroyed instead.
    if (PoolManager* pool = PoolManager::Ins())
        pool->Despawn(sceneObject());
    else
        engine::Destroy(sceneObject());
}
