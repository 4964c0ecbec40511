#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/stack/IUIStackBehaviour.h"

namespace ui {

// One screen instance of a group, with the stack behaviours of its own object, collected once.
// Each message goes to those behaviours in component order (skipping any destroyed meanwhile).
class UIItem {
public:
    UIItem(const engine::SceneObject* templ, engine::SceneObject* instance, engine::Canvas* canvas);

    engine::Ref<engine::SceneObject> Template;
    engine::Ref<engine::SceneObject> Instance;
    engine::Ref<engine::Canvas> InstanceCanvas;  // none when the stack makes no canvas per instance
    std::vector<engine::Ref<IUIStackBehaviour>> UiStackBehaviours;

    // OnUIShow(args), then the typed show step, per behaviour.
    void SendEnterStack(const ShowArgs& args) const;
    void SendLeaveStack() const;   // OnUIClose()
    void SendBeenOverlay() const;  // OnUIPause(false)
    void SendBeenCover() const;    // OnUIPause(true)
    void SendDeOverlay() const;    // OnUIResume(false)
    void SendDeCover() const;      // OnUIResume(true)
};

}  // namespace ui
