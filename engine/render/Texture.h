#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA image kept in memory (8 bits per channel, rows from the top). Backends upload it on
// first use and again whenever `version()` changes. Shared by sprites, materials and fonts through
// std::shared_ptr; a backend never outlives its use of a texture within one frame.
class Texture {
public:
    // Reads a PNG file through SDL_image; logs an error and returns nullptr when it cannot.
    [[nodiscard]] static std::shared_ptr<Texture> LoadPng(const std::string& path);
    // The same without logging: nullptr and `error` says why.
    [[nodiscard]] static std::shared_ptr<Texture> ReadPng(const std::string& path, std::string& error);
    // A texture of `width` × `height` pixels copied from `rgba` (4 bytes a pixel, rows from the top).
    // Logs an error and returns nullptr when the sizes do not match.
    [[nodiscard]] static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                                             std::string name = {});
    // A fully transparent texture.
    [[nodiscard]] static std::shared_ptr<Texture> CreateBlank(int width, int height, std::string name = {});
    // A shared 1 × 1 white texture, used by untextured drawables.
    [[nodiscard]] static const std::shared_ptr<Texture>& White();

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Unique per texture for the life of the process.
    [[nodiscard]] std::uint64_t id() const { return id_; }
    // Rises with every pixel change.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    [[nodiscard]] std::span<const std::uint8_t> pixels() const { return rgba_; }
    // The same picture desaturated (luma in every colour channel, alpha kept); rebuilt when stale.
    [[nodiscard]] std::span<const std::uint8_t> GreyPixels() const;

    // Copies a block of `w` × `h` RGBA pixels to (x, y) (top-left origin); clipped to the texture.
    void WritePixels(int x, int y, int w, int h, std::span<const std::uint8_t> rgba);
    // RGBA of one pixel (top-left origin); 0 outside.
    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string name_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    mutable std::vector<std::uint8_t> grey_;  // cache of GreyPixels
    mutable std::uint64_t greyVersion_ = 0;
};

}  // namespace engine
