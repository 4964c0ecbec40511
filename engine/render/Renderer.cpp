#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

void Renderer::RenderFrame(std::vector<RenderView> views) {
    pending_.Sort();
    frameRenderer_.Draw(pending_, views, *backend_);
    backend_->Present();
    std::swap(last_, pending_);
    pending_.Clear();
    lastViews_ = std::move(views);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    frameRenderer_.Draw(last_, lastViews_, *backend_);
    const auto frame = backend_->ReadPixels();
    if (!frame) {
        Debug::LogError("Screenshot: this display keeps no pixels (null backend); nothing written to \"" + path + "\"");
        return false;
    }
    return SavePng(*frame, path);
}

bool SavePng(const Texture& image, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels().data()),
                                                              image.width(), image.height(), 32, image.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Debug::LogError("Screenshot: cannot write \"" + path + "\": " + IMG_GetError());
    return saved;
}

}  // namespace engine
