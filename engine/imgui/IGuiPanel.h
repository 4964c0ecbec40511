#pragma once

namespace engine {

// A component that draws an immediate-mode panel: while it is enabled on an active object, the
// running ImGuiLayer calls OnGUI once a frame, in hierarchy order, between the layer's frame
// start and end, so OnGUI calls the ImGui:: functions directly. Implemented beside Behaviour
// (or a class derived from it):
//
//   class FpsPanel : public engine::Behaviour, public engine::IGuiPanel {
//       void OnGUI() override { ImGui::Text("%d", engine::Time::frameCount()); }
//   };
class IGuiPanel {
public:
    virtual ~IGuiPanel() = default;
    virtual void OnGUI() = 0;
};

}  // namespace engine
