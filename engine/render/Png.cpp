#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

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
