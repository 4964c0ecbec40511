/*
 * Maps each effect to its own template slot and resource path, and leaves the rest to Show. Show
 * fills the slot when it is empty and asks the pool for an instance at the point, unrotated and at
 * depth 0.
 */
#include "game/effects/EffectManager.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/effects/PoolManager.h"

engine::SceneObject* EffectManager::Show(engine::Ref<engine::SceneObject>& cached, const char* path,
                                         engine::Vector2 pos) {
    // `cached` refers to the caller's member, so the loaded template stays there for later calls.
    // A load that gave nothing leaves it empty and is tried again next time.
    if (!cached) cached = engine::Resources::LoadTemplate(path);
    PoolManager* pool = PoolManager::Ins();
    if (!cached || !pool) return nullptr;
    return pool->Spawn(cached.Get(), {pos.x, pos.y, 0}, engine::Quaternion::Identity());
}

engine::SceneObject* EffectManager::ShowRowEffect(engine::Vector2 pos) { return Show(rowEffectPrefab, RowEffectPath, pos); }

engine::SceneObject* EffectManager::ShowColumnEffect(engine::Vector2 pos) {
    return Show(columnEffectPrefab, ColumnEffectPath, pos);
}

engine::SceneObject* EffectManager::ShowXEffect(engine::Vector2 pos) { return Show(XEffectPrefab, XEffectPath, pos); }

engine::SceneObject* EffectManager::ShowHammerEffect(engine::Vector2 pos) {
    return Show(hammerEffect, HammerEffectPath, pos);
}

engine::SceneObject* EffectManager::ShowBombEffect(engine::Vector2 pos) { return Show(bombEffect, BombEffectPath, pos); }

engine::SceneObject* EffectManager::ShowCellExplosionEffect(engine::Vector2 pos) {
    return Show(cellExplosionEffect, CellExplosionPath, pos);
}
