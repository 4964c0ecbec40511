/*
 * Keeps decoded RGBA pictures in memory and derives a grey version on demand. PNG files, raw
 * pixels and blank images all end in the one constructor, which takes a new id from a process-wide
 * counter. WritePixels edits the pixels and raises version_, which GreyPixels compares with
 * greyVersion_ to see whether its cache is stale. Id and version together name one state of a
 * picture, which is how TintedCopies keys its copies.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// `rgba` must hold width × height × 4 bytes: PixelAt and WritePixels index by width_ and height_
// alone.
Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    std::string error;
    auto texture = ReadPng(path, error);
    if (!texture) Debug::LogError("Texture: " + error);
    return texture;
}

std::shared_ptr<Texture> Texture::ReadPng(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read \"" + path + "\": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is tested, so the failure path below has nothing left to release.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert \"" + path + "\": " + SDL_GetError();
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding, while rgba_ is tightly
    // packed.
    for (int row = 0; row < rgba->h; ++row) {
        std::copy_n(source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rgba->w * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), path);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name) {
    // The sign tests come first, so the cast sees only positive sizes. A 2 × 3 image needs exactly
    // 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Debug::LogError("Texture: pixel data of \"" + name + "\" does not match its size");
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::vector<std::uint8_t>(rgba.begin(), rgba.end()),
                                     std::move(name));
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height, std::string name) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    return std::make_shared<Texture>(width, height,
                                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0),
                                     std::move(name));
}

const std::shared_ptr<Texture>& Texture::White() {
    // Every caller shares this one texture, so a write through it shows everywhere.
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}, "White");
    return white;
}

std::span<const std::uint8_t> Texture::GreyPixels() const {
    // greyVersion_ starts at 0 and version_ at 1, so the first call builds the cache.
    if (greyVersion_ != version_) {
        grey_.resize(rgba_.size());
        for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4) {
            // Rec. 601 luma in 8.8 fixed point.
            const int luma = (77 * rgba_[i] + 150 * rgba_[i + 1] + 29 * rgba_[i + 2]) >> 8;
            // The weights add up to 256, so white stays 255; pure red gives 77 × 255 >> 8 = 76.
            grey_[i] = grey_[i + 1] = grey_[i + 2] = static_cast<std::uint8_t>(luma);
            grey_[i + 3] = rgba_[i + 3];
        }
        greyVersion_ = version_;
    }
    return grey_;
}

void Texture::WritePixels(int x, int y, int w, int h, std::span<const std::uint8_t> rgba) {
    // Negative sizes count as 0 here and then leave through the empty-range test below, without a
    // new version.
    if (rgba.size() < static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0) * 4) return;
    const int x0 = std::max(x, 0);
    const int x1 = std::min(x + w, width_);
    const int y0 = std::max(y, 0);
    const int y1 = std::min(y + h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        // Skips the source pixels cut off at the top and left: x = -2 with w = 5 starts 2 pixels
        // into each row and copies at most 3.
        const auto from = rgba.begin() + (static_cast<std::ptrdiff_t>(row - y) * w + (x0 - x)) * 4;
        std::copy(from, from + (x1 - x0) * 4, rgba_.begin() + (static_cast<std::ptrdiff_t>(row) * width_ + x0) * 4);
    }
    ++version_;
}

std::uint32_t Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Red lands in the top byte, so opaque red is 0xFF0000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
