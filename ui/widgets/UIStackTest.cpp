/*
 * Drives the stack it derives from by hand: the buttons call its own cover, overlay and back
 * operations, and MainBoardGroup carries the group made by the first button to the last one.
 */
#include "ui/widgets/UIStackTest.h"

#include <imgui.h>

#include <string>

#include "ui/widgets/LayoutButton.h"

namespace ui {

void UIStackTest::OnGUI() {
    ImGui::PushID(this);
    ImGui::SetNextWindowPos(ImVec2(20, 440), ImGuiCond_FirstUseEver);
    ImGui::Begin("UIStackTest");
    LayoutButton("主界面", [this] {
        MainBoardGroup = Cover({TopPanel, MainBoard}, false, {std::string("this is args"), 12, 45.0, this});
    });
    LayoutButton("叠加对话框并传参", [this] { Overlay({Dialog}, {123, std::string("args"), sceneObject()}); });
    LayoutButton("覆盖新界面", [this] { Cover({TopPanel, OtherBoard}, false, {}); });
    LayoutButton("回到上一层界面", [this] { Back(true); });
    // This returns to the group stored by the latest press of the first button.
    LayoutButton("回到主界面", [this] { BackTo(MainBoardGroup, true); });
    ImGui::End();
    ImGui::PopID();
    _a += 10;
}

}  // namespace ui
