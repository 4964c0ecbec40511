/*
 * Moves the instances of one template between a handed-out list and an idle list. Spawn takes from
 * the front of the idle list and Despawn adds to its back, so the longest-parked instance is
 * reused first.
 */
#include "ui/stack/UIPoolObjList.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"

namespace ui {

engine::SceneObject* UIPoolObjList::Spawn(const engine::SceneObject& templ, engine::Transform* parent) {
    engine::SceneObject* ins = nullptr;
    // Each pass removes one entry, dead or alive, so the loop ends with a live instance or an
    // empty list.
    while (!ins && !_despawned.empty()) {
        ins = _despawned.front().Get();
        _despawned.erase(_despawned.begin());
        if (!ins)
            engine::Debug::LogError("生成物体:" + templ.name() +
                                    "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    if (!ins) ins = engine::Instantiate(&templ, parent);
    _spawned.emplace_back(ins);
    return ins;
}

void UIPoolObjList::Despawn(engine::SceneObject* ins, bool destroy) {
    std::erase_if(_spawned, [ins](const engine::Ref<engine::SceneObject>& spawned) { return spawned.Origin() == ins; });
    if (!destroy) _despawned.emplace_back(ins);
}

void UIPoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (const auto& spawned : _spawned) engine::Destroy(spawned.Get());
        for (const auto& idle : _despawned) engine::Destroy(idle.Get());
    }
    _spawned.clear();
    _despawned.clear();
}

}  // namespace ui
