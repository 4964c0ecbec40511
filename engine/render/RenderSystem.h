#pragma once

#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/FramePresenter.h"

namespace engine {

class Display;

// Draws the live world once a frame (OnRender): every enabled Renderer on an active object, in
// hierarchy order (roots in creation order, each depth-first), goes into one draw list sorted by
// (sorting layer, order, hierarchy), and every enabled camera draws it in order of depth. Then
// the frame is presented and, in a window with a target frame rate, the rest of the frame waited.
//
//   auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless});
//   engine::RenderSystem render(*display);
//   engine.AddSystem(render);
//   ... frames ...
//   render.SaveScreenshot("shot.png");
class RenderSystem final : public EngineSystem {
public:
    // `display` must outlive the system.
    explicit RenderSystem(Display& display);

    void OnRender() override;
    // Writes the last drawn frame as PNG; false (and an error logged) with the null display.
    bool SaveScreenshot(const std::string& path) { return presenter_.SaveScreenshot(path); }

    [[nodiscard]] FramePresenter& presenter() { return presenter_; }

private:
    void SubmitWorld(DrawList& list);

    Display* display_;
    FramePresenter presenter_;
};

}  // namespace engine
