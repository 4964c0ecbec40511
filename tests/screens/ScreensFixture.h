/*
 * Builds a small but complete screen around the started services, so that widgets and dialogs can
 * be opened, clicked and read without a window. The constructor goes from the output and the
 * systems to the camera, then the canvas and its layers, and last the templates and the toast
 * hook. A test then clicks through the injected pointer and reads the resulting toast back from
 * the tip widget. The destructor takes the hook and both systems out again before the members go.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ClientCalls.h"
#include "screens/kit/AlphaBG.h"
#include "tests/client/ServicesFixture.h"
#include "tests/client/native/ClickButton.h"
#include "tests/support/TextTables.h"
#include "ui/stack/ModTip.h"
#include "ui/stack/UIMod.h"
#include "ui/widgets/KeptWidgets.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/MenuLayer.h"

namespace screens_test {

// The tests' menu layer.
class Layer final : public ui::UIMod<Layer> {
public:
    Layer() = default;
    Layer(const Layer& other) = default;
};

// Started client services against the desktop host and the loopback game-center peer, English
// texts, a 1080 × 1920 canvas with its event system and a menu layer on it, drawn headless,
// with the pointer injected through input.
struct ScreensFixture : ServicesFixture {
    ScreensFixture() {
        // The render system is built on a reference to the display, so the display has to exist
        // first. That is also why `render` is created here through a pointer and not as a plain
        // member.
        display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
        render = std::make_unique<engine::RenderSystem>(*display);
        test.engine().AddSystem(input);
        test.engine().AddSystem(*render);
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(9.6f);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Menu");
        root->AddComponent<engine::Canvas>()->SetWorldCamera(camera);
        root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        root->AddComponent<engine::GraphicRaycaster>();
        layer = root->AddComponent<Layer>();
        ui::RegisterWidgetTemplates();
        engine::SceneObject* tipLayer = engine::SceneObject::CreateWith<engine::RectTransform>("ModTip");
        tipLayer->transform()->SetParent(root->transform(), false);
        tipLayer->AddComponent<engine::Canvas>();
        tipLayer->AddComponent<ui::ModTip>();
        // Makes the tests' own layer the one that the menu layer calls work on, so it must already
        // be a component of the canvas root.
        ui::MenuLayer::Register(*layer);
        RegisterAlphaBG();
        // The top bar's stand-in: a strip along the top.
        engine::Resources::RegisterTemplate("UI/TopPanel", [] {
            auto* root = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>("TopPanel"));
            // Anchors on opposite corners with no size delta make the panel fill its parent. The
            // strip inside is anchored and pivoted at the top edge, so it spans the width and
            // hangs 150 units down.
            root->SetAnchors({0, 0}, {1, 1});
            root->SetSizeDelta({0, 0});
            auto* strip = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>("Bar"));
            strip->SetParent(root, false);
            strip->SetAnchors({0, 1}, {1, 1});
            strip->SetPivot({0.5f, 1});
            strip->SetSizeDelta({0, 150});
            strip->SetAnchoredPosition({0, 0});
            strip->sceneObject()->AddComponent<engine::Image>()->SetColor({0.13f, 0.16f, 0.28f, 1});
            return root->sceneObject();
        });
        // Toasts raised by game code now go to the real tip widget, which is where `LastTip` reads
        // them.
        Game::ClientCalls::ShowTip = ui::CommonTip::Show;
    }
    ~ScreensFixture() {
        Game::ClientCalls::Reset();
        // The engine belongs to the base fixture and outlives the members declared here, so both
        // systems must be taken out before they are destroyed.
        test.engine().RemoveSystem(*render);
        test.engine().RemoveSystem(input);
    }

    // A click on the button through input and the event system.
    void Click(engine::Button* button) { ClickButton(input, test, button); }

    // The text of the toast shown last; empty before any.
    [[nodiscard]] static std::string LastTip() {
        const ui::CommonTip* tip = ui::CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text() : std::string();
    }
    // Forgets the toast shown last.
    static void ClearTip() {
        // Blanks the text and leaves the widget alone, so a later `LastTip` that is not empty must
        // come from a new toast.
        if (ui::CommonTip* tip = ui::CommonTip::Ins(); tip && tip->Content) tip->Content->SetText("");
    }

    engine::InputSystem input;
    std::unique_ptr<engine::Display> display;
    // Declared after `display`, so it is destroyed before the display it refers to.
    std::unique_ptr<engine::RenderSystem> render;
    testing_support::TextTables tables{framework::localization::LanguageEnum::en};
    Layer* layer = nullptr;
    engine::TweenSystem tweens{test.engine()};
};

}  // namespace screens_test
