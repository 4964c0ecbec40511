#include "foundation/base/Pool.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "foundation/base/FastIntToString.h"
#include "foundation/base/IPoolObject.h"

namespace foundation {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

Pool<void>::Pool(const Pool& other)
    : engine::Behaviour(other),
      _asParentWhenSpawn(other._asParentWhenSpawn),
      _asParentAfterDespawn(other._asParentAfterDespawn),
      _sendPoolMsg(other._sendPoolMsg) {}

SceneObject* Pool<void>::Spawn(const SceneObject* prefab) {
    return Spawn(prefab, Vector3::Zero(), Quaternion::Identity());
}

SceneObject* Pool<void>::Spawn(const SceneObject* prefab, Vector3 position) {
    return Spawn(prefab, position, Quaternion::Identity());
}

SceneObject* Pool<void>::Spawn(const SceneObject* prefab, Vector3 position, Quaternion rotation) {
    if (!prefab || prefab->IsDestroyed()) {
        engine::Debug::LogError("Pool.Spawn: the template is missing or destroyed");
        return nullptr;
    }
    std::unique_ptr<PoolObjList>& list = _prefabToList[prefab->GetInstanceID()];
    if (!list) list = std::make_unique<PoolObjList>();

    SceneObject* instance = list->Spawn(*prefab, position, rotation);
    if (!instance) return nullptr;
    _insToList[instance->GetInstanceID()] = list.get();
    if (_asParentWhenSpawn) instance->transform()->SetParent(transform(), true);
    instance->SetActive(true);
    if (_sendPoolMsg)
        if (auto* listener = instance->GetComponent<IPoolObject>()) listener->OnPoolSpawn();
    return instance;
}

void Pool<void>::Despawn(SceneObject* ins) {
    if (!ins || ins->IsDestroyed()) throw std::invalid_argument("ins回收实例不能为空");
    auto found = _insToList.find(ins->GetInstanceID());
    if (found == _insToList.end()) {
        engine::Debug::LogError(ins->ToString() + " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                                FastIntToString::ToStringFast(ins->GetInstanceID()));
        engine::Destroy(ins);
        return;
    }
    found->second->Despawn(*ins);
    if (_sendPoolMsg)
        if (auto* listener = ins->GetComponent<IPoolObject>()) listener->OnPoolDespawn();
    _insToList.erase(ins->GetInstanceID());
    if (_asParentAfterDespawn) ins->transform()->SetParent(transform(), true);
}

void Pool<void>::DespawnAll(const SceneObject* prefab) {
    auto found = prefab ? _prefabToList.find(prefab->GetInstanceID()) : _prefabToList.end();
    if (found == _prefabToList.end())
        throw std::invalid_argument("没有找到prefab对应的实例池" +
                                    (prefab ? prefab->ToString() : std::string()));

    // A snapshot, since despawning changes the set.
    PoolObjList& list = *found->second;
    const std::vector<std::pair<int, Ref<SceneObject>>> spawned(list.Spawned.begin(), list.Spawned.end());
    for (const auto& [id, instance] : spawned) {
        if (SceneObject* alive = instance.Get())
            Despawn(alive);
        else
            Forget(id, list);
    }
}

void Pool<void>::Clean(bool destroy) {
    for (auto& [id, list] : _prefabToList) list->Clean(destroy);
    _prefabToList.clear();
    _insToList.clear();
}

void Pool<void>::Forget(int instanceId, PoolObjList& list) {
    list.Spawned.erase(instanceId);
    _insToList.erase(instanceId);
}

}  // namespace foundation
