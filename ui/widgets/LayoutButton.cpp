/*
 * Draws an ImGui button and calls onClick, which must not be empty, on a press.
 */
#include "ui/widgets/LayoutButton.h"

#include <imgui.h>

namespace ui {

void LayoutButton(const char* text, const std::function<void()>& onClick) {
    if (ImGui::Button(text)) onClick();
}

}  // namespace ui
