#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "foundation/base/Singleton.h"

namespace engine {
class SceneObject;
}

// Shows the play scene's six effects at a world point, each an instance of the effect pool
// (PoolManager) that returns itself after a fixed time. A template is loaded from the built-in
// resources on its first use and kept. Without a pool nothing is shown.
class EffectManager final : public foundation::Singleton<EffectManager> {
public:
    static constexpr const char* RowEffectPath = "Prefabs/Effect/RowEffect";
    static constexpr const char* ColumnEffectPath = "Prefabs/Effect/ColumnEffect";
    static constexpr const char* XEffectPath = "Prefabs/Effect/XEffect";
    static constexpr const char* HammerEffectPath = "Prefabs/Effect/HammerEffect";
    static constexpr const char* BombEffectPath = "Prefabs/Effect/BombEffect";
    static constexpr const char* CellExplosionPath = "Prefabs/Effect/CellExplosion";

    // Each returns the shown instance, or none.
    engine::SceneObject* ShowRowEffect(engine::Vector2 pos);
    engine::SceneObject* ShowColumnEffect(engine::Vector2 pos);
    engine::SceneObject* ShowXEffect(engine::Vector2 pos);
    engine::SceneObject* ShowHammerEffect(engine::Vector2 pos);
    engine::SceneObject* ShowBombEffect(engine::Vector2 pos);
    engine::SceneObject* ShowCellExplosionEffect(engine::Vector2 pos);

private:
    engine::SceneObject* Show(engine::Ref<engine::SceneObject>& cached, const char* path, engine::Vector2 pos);

    engine::Ref<engine::SceneObject> rowEffectPrefab;
    engine::Ref<engine::SceneObject> columnEffectPrefab;
    engine::Ref<engine::SceneObject> XEffectPrefab;
    engine::Ref<engine::SceneObject> hammerEffect;
    engine::Ref<engine::SceneObject> bombEffect;
    engine::Ref<engine::SceneObject> cellExplosionEffect;
};
