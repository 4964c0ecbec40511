#include "foundation/base/PoolObjList.h"

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"

namespace foundation {

using engine::Ref;
using engine::SceneObject;

SceneObject* PoolObjList::Spawn(const SceneObject& prefab, engine::Vector3 position,
                                engine::Quaternion rotation) {
    while (!Despawned.empty()) {
        auto first = Despawned.begin();
        const Ref<SceneObject> idle = first->second;
        Despawned.erase(first);
        if (SceneObject* instance = idle.Get()) {
            instance->transform()->SetPositionAndRotation(position, rotation);
            Spawned.emplace(instance->GetInstanceID(), idle);
            return instance;
        }
        engine::Debug::LogError("生成物体:" + prefab.name() +
                                "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    SceneObject* instance = engine::Instantiate(&prefab, position, rotation);
    if (instance) Spawned.emplace(instance->GetInstanceID(), instance);
    return instance;
}

void PoolObjList::Despawn(SceneObject& instance) {
    Spawned.erase(instance.GetInstanceID());
    Despawned.emplace(instance.GetInstanceID(), &instance);
    instance.SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (const auto& [id, instance] : Spawned) engine::Destroy(instance.Get());
        for (const auto& [id, instance] : Despawned) engine::Destroy(instance.Get());
    }
    Spawned.clear();
    Despawned.clear();
}

}  // namespace foundation
