#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/stack/UIStack.h"

namespace ui {

// The screen stack addressed by resource paths ("UI/AlphaBG", "UI/ClassicOverDialog"), the base
// of UIMod<T>. The templates of a call are loaded through LResources (the current language's
// folder first) before anything changes; a path that loads no template is logged and the stack is
// left as it was (the result is then none).
//
//   ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/PauseDialog"}, {});
//
// The stack's operations on loaded templates stay reachable as layer->UIStack::Overlay(...).
class UIModBase : public UIStack {
public:
    std::string Current;  // a name slot of the layer; the stack does not use it

    UIModBase() = default;
    UIModBase(const UIModBase& other) : UIStack(other), Current(other.Current) {}

    // The template of a path; none when no candidate path has one.
    [[nodiscard]] static const engine::SceneObject* GetTemplate(const std::string& name);

    virtual std::shared_ptr<UIGroup> Overlay(const std::vector<std::string>& names, const ShowArgs& args);
    // An instance outside the stack's pages, sorting and back handling.
    virtual engine::SceneObject* Spawn(const std::string& name);
    virtual std::shared_ptr<UIGroup> Cover(const std::vector<std::string>& names, bool destroyBefore,
                                           const ShowArgs& args);

private:
    // Every template of names in order; none when one is missing (logged).
    [[nodiscard]] static std::optional<std::vector<const engine::SceneObject*>> Resolve(
        const std::vector<std::string>& names);
};

}  // namespace ui
