#pragma once

#include <functional>

namespace ui {

// An immediate-mode button of the developer panels: runs `onClick` when it was pressed in this
// pass. Call inside an IGuiPanel's OnGUI.
void LayoutButton(const char* text, const std::function<void()>& onClick);

}  // namespace ui
