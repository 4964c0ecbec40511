#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace foundation {

// Makes copies of templates when it wakes: first those of Prefabs, then those loaded by resource
// path from PrefabsInRes, each in order. With _asParent each copy becomes a child of this object
// with the template's placement as its local placement; otherwise it stays at the scene root.
class LoadPrefabOnAwake : public engine::Behaviour {
public:
    // Loads a template by resource path; null when there is none.
    using TemplateLoader = std::function<const engine::SceneObject*(const std::string& path)>;

    // Replaces the loader of resource paths (the engine's built-in templates by default); an empty
    // function restores the default. The resource manager plugs in here at start-up.
    static void SetLoader(TemplateLoader loader);

    void Awake() override;

    bool _asParent = false;
    std::vector<engine::Ref<const engine::SceneObject>> Prefabs;  // templates
    std::vector<std::string> PrefabsInRes;                        // resource paths of templates

private:
    void Copy(const engine::SceneObject* prefab);
};

}  // namespace foundation
