#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ui {

// The instances of one template: handed out, and idle ones oldest first.
class UIPoolObjList {
public:
    // The oldest idle instance that still exists (one destroyed elsewhere is skipped with an
    // error), else a new copy of the template under parent. It is counted as handed out.
    engine::SceneObject* Spawn(const engine::SceneObject& templ, engine::Transform* parent);
    // No longer handed out; idle unless destroy.
    void Despawn(engine::SceneObject* ins, bool destroy);
    // With destroy every instance is destroyed; the lists are emptied in both cases.
    void Clean(bool destroy);

    [[nodiscard]] int spawnedCount() const { return static_cast<int>(_spawned.size()); }
    [[nodiscard]] int despawnedCount() const { return static_cast<int>(_despawned.size()); }

private:
    std::vector<engine::Ref<engine::SceneObject>> _spawned;
    std::vector<engine::Ref<engine::SceneObject>> _despawned;
};

}  // namespace ui
