/*
 * Lets callers open screens by path: names are first resolved to templates, then handed to the
 * stack's or pool's own operation. A name that does not resolve gives the caller null.
 */
#include "ui/stack/UIModBase.h"

#include "engine/core/Debug.h"
#include "framework/localization/LResources.h"

namespace ui {

const engine::SceneObject* UIModBase::GetTemplate(const std::string& name) {
    return framework::localization::LResources::LoadTemplate(name);
}

std::optional<std::vector<const engine::SceneObject*>> UIModBase::Resolve(const std::vector<std::string>& names) {
    std::vector<const engine::SceneObject*> templates;
    // All names are resolved before anything opens, so one bad name among three opens none. An
    // empty list counts as success and yields an empty vector.
    for (const std::string& name : names) {
        const engine::SceneObject* templ = GetTemplate(name);
        if (!templ) {
            engine::Debug::LogError("UIMod: no screen template at \"" + name + "\"; the screens stay as they are");
            return std::nullopt;
        }
        templates.push_back(templ);
    }
    return templates;
}

std::shared_ptr<UIGroup> UIModBase::Overlay(const std::vector<std::string>& names, const ShowArgs& args) {
    const auto templates = Resolve(names);
    // Qualified so that the base's template version runs, not this class's path version.
    return templates ? UIStack::Overlay(*templates, args) : nullptr;
}

engine::SceneObject* UIModBase::Spawn(const std::string& name) {
    const auto templates = Resolve({name});
    // front() is valid because one name yields exactly one template or no vector.
    return templates ? UIPool::Spawn(templates->front()) : nullptr;
}

std::shared_ptr<UIGroup> UIModBase::Cover(const std::vector<std::string>& names, bool destroyBefore,
                                      const ShowArgs& args) {
    (void)destroyBefore;
    const auto templates = Resolve(names);
    return templates ? UIStack::Cover(*templates, false, args) : nullptr;
}

}  // namespace ui
