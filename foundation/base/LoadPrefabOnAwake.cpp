#include "foundation/base/LoadPrefabOnAwake.h"

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/resources/Resources.h"

namespace foundation {

namespace {

LoadPrefabOnAwake::TemplateLoader& Loader() {
    static LoadPrefabOnAwake::TemplateLoader loader;
    return loader;
}

const engine::SceneObject* LoadTemplate(const std::string& path) {
    if (Loader()) return Loader()(path);
    return engine::Resources::LoadTemplate(path);
}

}  // namespace

void LoadPrefabOnAwake::SetLoader(TemplateLoader loader) {
    Loader() = std::move(loader);
}

void LoadPrefabOnAwake::Awake() {
    for (const auto& prefab : Prefabs) Copy(prefab.Get());
    for (const std::string& path : PrefabsInRes) {
        const engine::SceneObject* prefab = LoadTemplate(path);
        if (!prefab) {
            engine::Debug::LogError("LoadPrefabOnAwake: no template at \"" + path + "\" for " +
                                    sceneObject()->ToString());
            continue;
        }
        Copy(prefab);
    }
}

void LoadPrefabOnAwake::Copy(const engine::SceneObject* prefab) {
    engine::Instantiate(prefab, _asParent ? transform() : nullptr);
}

}  // namespace foundation
