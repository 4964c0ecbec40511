#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderView.h"

namespace engine {

class RenderBackend;

// Draws one frame: the draw list, sorted, through every view, onto a backend, then presents.
// The last frame's list and views are kept, so a screenshot can draw it again at any time.
class FramePresenter {
public:
    // `backend` must outlive the renderer.
    explicit FramePresenter(RenderBackend& backend) : backend_(&backend) {}

    // The list drawables fill for the next frame; cleared by RenderFrame's successor.
    [[nodiscard]] DrawList& drawList() { return pending_; }
    // Sorts and draws the pending list through `views` (in order) and presents it.
    void RenderFrame(std::vector<RenderView> views);
    // Draws the last frame again and writes it as PNG. False (and an error logged) when the
    // backend keeps no pixels (null backend) or the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Overlays are built and drawn after the views, in the order added; each must outlive its registration.
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    void SetBackend(RenderBackend& backend) { backend_ = &backend; }

private:
    RenderBackend* backend_;
    FrameRenderer frameRenderer_;
    DrawList pending_;
    DrawList last_;
    std::vector<RenderView> lastViews_;
    std::vector<RenderOverlay*> overlays_;
};

}  // namespace engine
