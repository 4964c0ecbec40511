/*
 * Draws three buttons that call the pool directly, with ins carrying the spawned instance to the
 * later despawn or destroy.
 */
#include "ui/widgets/UIPoolTest.h"

#include <imgui.h>

#include "ui/widgets/LayoutButton.h"

namespace ui {

void UIPoolTest::OnGUI() {
    ImGui::PushID(this);
    ImGui::SetNextWindowPos(ImVec2(20, 640), ImGuiCond_FirstUseEver);
    ImGui::Begin("UIPoolTest");
    LayoutButton("ins", [this] {
        // Another spawn overwrites ins, so the other buttons then act on the newest instance only.
        if (pool) ins = pool->Spawn(template1);
    });
    LayoutButton("despawn", [this] {
        if (pool) pool->Despawn(ins.Get(), false);
    });
    LayoutButton("destroy", [this] {
        if (pool) pool->Despawn(ins.Get(), true);
    });
    ImGui::End();
    ImGui::PopID();
}

}  // namespace ui
