#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace ui_test {

// A window of `width` × `height` pixels and a camera of orthographic size 5 at z = -10.
inline engine::Camera* MakeCamera(int width, int height) {
    engine::Screen::SetOutput(width, height, 96);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    return object->AddComponent<engine::Camera>();
}

// A child UI element with anchors, pivot, anchored position and size.
inline engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name,
                                      engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                      engine::Vector2 pivot, engine::Vector2 position,
                                      engine::Vector2 sizeDelta) {
    auto* rect = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>(name));
    rect->SetParent(parent, false);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(position);
    return rect;
}

// An engine on a fixed clock with input injection, an event system and a canvas with a scaler
// (reference 1080 × 1920, matching width) over a 540 × 960 output.
struct UiScene {
    testing_support::TestEngine test{1.0 / 60};
    engine::InputSystem input;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;

    explicit UiScene(int width = 540, int height = 960) {
        test.engine().AddSystem(input);
        engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->SetWorldCamera(MakeCamera(width, height));
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        root->AddComponent<engine::GraphicRaycaster>();
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas::ForceUpdateCanvases();
    }
    ~UiScene() { test.engine().RemoveSystem(input); }

    [[nodiscard]] engine::RectTransform* root() const { return canvas->rectTransform(); }

    // Screen pixels of a canvas point (canvas units from the canvas centre).
    [[nodiscard]] engine::Vector2 ScreenOf(engine::Vector2 canvasPoint) const {
        return canvas->WorldToScreenPoint(root()->TransformPoint({canvasPoint.x, canvasPoint.y, 0}));
    }
    void MoveTo(engine::Vector2 screen) { input.Inject(engine::InputEvent::MouseMove(screen.x, screen.y)); }
    void Press(engine::Vector2 screen) { input.Inject(engine::InputEvent::MouseDown(screen.x, screen.y)); }
    void Release(engine::Vector2 screen) { input.Inject(engine::InputEvent::MouseUp(screen.x, screen.y)); }
    // Press and release at one point over two frames.
    void Click(engine::Vector2 screen) {
        MoveTo(screen);
        Press(screen);
        test.StepFrames(1);
        Release(screen);
        test.StepFrames(1);
    }
};

}  // namespace ui_test
