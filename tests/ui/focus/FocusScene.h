#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace focus_test {

// A UI scene with the focus manager, its switch on unless asked otherwise, and helpers to lay out
// screens of buttons with focus items and to press the remote's keys through the input system.
struct FocusScene : ui_test::UiScene {
    ui::focus::FocusManager* manager = nullptr;

    explicit FocusScene(bool enable = true) {
        manager = ui::focus::FocusManager::Ins();
        if (enable) manager->SetEnable(true);
    }

    // A full-canvas panel under `parent` (the canvas when null) with a focus root.
    ui::focus::FocusRoot* AddRoot(const std::string& name, int priority = 0, int layer = 0,
                                  engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = ui_test::AddRect(parent ? parent : root(), name, {0, 0}, {1, 1},
                                                       {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* focusRoot = rect->sceneObject()->AddComponent<ui::focus::FocusRoot>();
        focusRoot->PriorityLevel = priority;
        focusRoot->RootLayer = layer;
        return focusRoot;
    }

    // A 200 × 100 button at a canvas position (from the parent's centre) carrying an Item; every
    // click adds one to `clicks` when given.
    template <class Item = ui::focus::FocusItem>
    Item* AddButton(engine::Component* parent, const std::string& name, engine::Vector2 position,
                    int* clicks = nullptr, engine::Vector2 size = {200, 100}) {
        engine::RectTransform* rect =
            ui_test::AddRect(parent->transform(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rect->sceneObject()->AddComponent<engine::Image>();
        auto* button = rect->sceneObject()->AddComponent<engine::Button>();
        if (clicks) button->AddClickListener([clicks] { ++*clicks; });
        return rect->sceneObject()->AddComponent<Item>();
    }

    // Frames for new items to register and the focus to be chosen.
    void Settle() { test.StepFrames(4); }

    // A key pressed for one frame and released in the next, then a frame more.
    void Key(engine::KeyCode key) {
        input.Inject(engine::InputEvent::KeyDown(key));
        test.StepFrames(1);
        input.Inject(engine::InputEvent::KeyUp(key));
        test.StepFrames(2);
    }

    [[nodiscard]] std::string Focused() const {
        ui::focus::FocusItem* item = manager->CurrentFocusItem.Get();
        return item ? item->sceneObject()->name() : "none";
    }
};

}  // namespace focus_test
