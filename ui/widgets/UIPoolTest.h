#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/imgui/IGuiPanel.h"
#include "ui/stack/UIPool.h"

namespace ui {

// A developer panel that drives a screen pool by hand: "ins" spawns template1, "despawn" parks
// the last instance, "destroy" returns it destroyed.
class UIPoolTest : public engine::Behaviour, public engine::IGuiPanel {
public:
    void OnGUI() override;

    engine::Ref<UIPool> pool;
    const engine::SceneObject* template1 = nullptr;  // a template of the template store
    engine::Ref<engine::SceneObject> ins;            // the last instance
};

}  // namespace ui
