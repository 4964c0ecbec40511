/*
 * Reads the declared size of a PNG from its first 24 bytes, and writes a texture's pixels to a PNG
 * through SDL_image. The reader hands its failure text to the caller, while the writer logs it.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Shifting gives the same result on any host byte order: bytes 0, 0, 2, 128 give 640.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::optional<PngSize> ReadPngSize(const std::filesystem::path& file, std::string& error) {
    // The signature, then the IHDR chunk: length, type, width, height (big-endian).
    constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 bytes of signature, then 4 each for length, type, width and height, hence the offsets 12,
    // 16 and 20 below. A shorter file fails the read.
    unsigned char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        error = "cannot read the PNG header of \"" + file.string() + "\"";
        return std::nullopt;
    }
    if (std::memcmp(header, Signature, sizeof Signature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = "\"" + file.string() + "\" is not a PNG file";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(header + 16);
    const std::uint32_t height = BigEndian32(header + 20);
    // Sizes above 0x7FFFFFFF would not fit the int fields of PngSize.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        error = "\"" + file.string() + "\" declares no valid size";
        return std::nullopt;
    }
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

bool SavePng(const Texture& image, const std::string& path) {
    // The surface borrows the texture's pixels without copying, so the image must stay alive until
    // SDL_FreeSurface, which leaves them alone. The pitch means tightly packed rows of four bytes
    // per pixel.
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
