#pragma once

namespace engine {
class Transform;
}

namespace ui {

// The widgets that live under the kept menu layer: the busy indicator and the black fader. The
// menu layer attaches them to its canvas object when it starts, so they survive scene loads
// with it and draw above every screen (the fader above the indicator).
class KeptWidgets {
public:
    static constexpr int kWaitTipOrder = 30000;  // sorting orders above any screen of the stack
    static constexpr int kBlackOrder = 30010;

    // Builds both under `keptRoot` (a UI rectangle on a canvas), inactive until used.
    static void Attach(engine::Transform& keptRoot);
};

// Registers the widgets' screen templates: "UI/CommonTip", the toast of the tip layer.
void RegisterWidgetTemplates();

}  // namespace ui
