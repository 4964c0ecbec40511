#pragma once

#include <memory>

#include "engine/imgui/IGuiPanel.h"
#include "ui/stack/UIGroup.h"
#include "ui/stack/UIStack.h"

namespace ui {

// A screen stack with a developer panel of five buttons: cover with the main board, overlay a
// dialog with values, cover with another board, one step back, and back to the main board.
class UIStackTest : public UIStack, public engine::IGuiPanel {
public:
    UIStackTest() = default;
    UIStackTest(const UIStackTest& other) = default;

    void OnGUI() override;

    // Templates of the template store.
    const engine::SceneObject* TopPanel = nullptr;
    const engine::SceneObject* MainBoard = nullptr;
    const engine::SceneObject* Black = nullptr;
    const engine::SceneObject* Dialog = nullptr;
    const engine::SceneObject* OtherBoard = nullptr;
    std::shared_ptr<UIGroup> MainBoardGroup;

private:
    int _a = 10;  // grows every pass; read by nothing
};

}  // namespace ui
