/*
 * Hands out screen instances per template and takes them back, using two maps that must change
 * together. One owns a list for each template id, the other points from an instance id to the list
 * it came from. Spawn fills both, Despawn finds the list through the second, and Clean empties
 * both.
 */
#include "ui/stack/UIPool.h"

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "ui/stack/IUIPoolBehaviour.h"

namespace ui {

void UIPool::Awake() {
    _templateToList.clear();
    _insToList.clear();
}

engine::SceneObject* UIPool::Spawn(const engine::SceneObject* templ) {
    if (!templ) {
        engine::Debug::LogError("UIPool: no template to spawn");
        return nullptr;
    }
    // The first spawn of a template creates a null entry here, which the next line fills.
    std::unique_ptr<UIPoolObjList>& list = _templateToList[templ->GetInstanceID()];
    if (!list) list = std::make_unique<UIPoolObjList>();
    engine::SceneObject* ins = list->Spawn(*templ, transform());
    _insToList[ins->GetInstanceID()] = list.get();
    ins->SetActive(true);
    for (IUIPoolBehaviour* behaviour : ins->GetComponents<IUIPoolBehaviour>()) behaviour->OnUISpawned();
    return ins;
}

void UIPool::Despawn(engine::SceneObject* ins, bool destroy) {
    if (!ins) return;
    const auto registered = _insToList.find(ins->GetInstanceID());
    // The id is erased on return, so a second Despawn of the same instance stops here.
    if (registered == _insToList.end()) return;
    registered->second->Despawn(ins, destroy);
    _insToList.erase(registered);
    for (IUIPoolBehaviour* behaviour : ins->GetComponents<IUIPoolBehaviour>()) behaviour->OnUIDespawn();
    if (destroy) {
        engine::Destroy(ins);
        return;
    }
    ins->SetActive(false);
    ins->transform()->SetParent(transform(), true);
}

void UIPool::Clean(bool destroy) {
    for (auto& [id, list] : _templateToList) list->Clean(destroy);
    _templateToList.clear();
    _insToList.clear();
}

const UIPoolObjList* UIPool::ListOf(const engine::SceneObject* templ) const {
    if (!templ) return nullptr;
    const auto list = _templateToList.find(templ->GetInstanceID());
    return list == _templateToList.end() ? nullptr : list->second.get();
}

}  // namespace ui
