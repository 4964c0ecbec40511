/*
 * Runs a frame from the pending draw list to the screen and keeps what it drew for screenshots.
 * RenderFrame sorts, draws the views, then the overlays, and presents; the list and views then
 * become the last frame. SaveScreenshot repeats the drawing from them without presenting.
 */
#include "engine/render/FramePresenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Png.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

void FramePresenter::RenderFrame(std::vector<RenderView> views) {
    pending_.Sort();
    frameRenderer_.Draw(pending_, views, *backend_);
    for (RenderOverlay* overlay : overlays_) {
        overlay->BuildOverlay(backend_->outputWidth(), backend_->outputHeight());
        overlay->DrawOverlay(*backend_);
    }
    backend_->Present();
    // Swapping hands the drawn list over without copying; the older list is then emptied for the
    // next frame.
    std::swap(last_, pending_);
    pending_.Clear();
    lastViews_ = std::move(views);
}

void FramePresenter::AddOverlay(RenderOverlay& overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) overlays_.push_back(&overlay);
}

void FramePresenter::RemoveOverlay(RenderOverlay& overlay) { std::erase(overlays_, &overlay); }

bool FramePresenter::SaveScreenshot(const std::string& path) {
    frameRenderer_.Draw(last_, lastViews_, *backend_);
    // Overlays are not rebuilt, so they draw what their last BuildOverlay left.
    for (RenderOverlay* overlay : overlays_) overlay->DrawOverlay(*backend_);
    const auto frame = backend_->ReadPixels();
    if (!frame) {
        Debug::LogError("Screenshot: this display keeps no pixels (null backend); nothing written to \"" + path + "\"");
        return false;
    }
    return SavePng(*frame, path);
}

}  // namespace engine
