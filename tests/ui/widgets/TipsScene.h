#pragma once

#include <memory>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/stack/ModTip.h"
#include "ui/widgets/KeptWidgets.h"

namespace ui_test {

// The UI scene headless on 540 × 960 with the tip layer and, under the canvas as the kept root,
// the busy indicator and the fader; frames of 0.05 s.
struct TipsScene {
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    UiScene scene;
    engine::RenderSystem render{*display};
    engine::TweenSystem tweens{scene.test.engine()};
    ui::ModTip* tips = nullptr;

    TipsScene() {
        scene.test.engine().AddSystem(render);
        ui::RegisterWidgetTemplates();
        engine::RectTransform* layer = AddRect(scene.root(), "ModTip", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        layer->sceneObject()->AddComponent<engine::Canvas>();
        tips = layer->sceneObject()->AddComponent<ui::ModTip>();
        ui::KeptWidgets::Attach(*scene.root());
    }
    ~TipsScene() { scene.test.engine().RemoveSystem(render); }
};

}  // namespace ui_test
