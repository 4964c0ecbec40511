/*
 * Draws a small window whose button flips the graphic's current grey state; without a graphic the
 * button shows but does nothing.
 */
#include "ui/effects/UIGreyTest.h"

#include <imgui.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/effects/UIGrey.h"

namespace ui {

void UIGreyTest::OnGUI() {
    auto* graphic = GetComponent<engine::Graphic>();
    ImGui::PushID(this);
    ImGui::Begin(("UIGreyTest " + sceneObject()->name()).c_str());
    if (ImGui::Button("Toggle") && graphic) UIGrey::SetGreyMaterail(*graphic, !UIGrey::IsGrey(*graphic));
    ImGui::End();
    ImGui::PopID();
}

}  // namespace ui
