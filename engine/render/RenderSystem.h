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
// Drawing on demand (headless runs, where nobody sees a frame that is not saved): the render
// step then draws only the frames asked for with RequestFrame, and a screenshot taken when the
// current frame was not drawn draws the world as it is first.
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
    bool SaveScreenshot(const std::string& path);

    void SetDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    [[nodiscard]] bool drawOnDemand() const { return drawOnDemand_; }
    // Draws the next render step when drawing on demand.
    void RequestFrame() { frameRequested_ = true; }
    // Frames drawn so far.
    [[nodiscard]] long framesDrawn() const { return framesDrawn_; }

    [[nodiscard]] FramePresenter& presenter() { return presenter_; }

private:
    void SubmitWorld(DrawList& list);
    void Draw();

    Display* display_;
    FramePresenter presenter_;
    bool drawOnDemand_ = false;
    bool frameRequested_ = false;
    long framesDrawn_ = 0;
    int lastDrawnFrame_ = -1;  // Time::frameCount of the last frame drawn
};

}  // namespace engine
