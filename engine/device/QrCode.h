#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A QR code drawn into an RGBA pixel buffer, which the render layer turns into a texture.
struct QrCodeImage {
    int width = 0;
    int height = 0;
    int modules = 0;                   // modules per side of the symbol, without the quiet zone
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA, rows from the top
};

struct QrColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct QrCodeStyle {
    int moduleSize = 8;   // pixels per module side, at least 1
    int quietZone = 4;    // light modules around the symbol
    QrColor dark{0, 0, 0, 255};
    QrColor light{255, 255, 255, 255};
};

// Encodes text (as its bytes, error correction level M) with libqrencode.
class QrCode {
public:
    // None (and an error in the log) for empty text, text too long for a QR code, or a bad style.
    [[nodiscard]] static std::optional<QrCodeImage> Render(std::string_view text, const QrCodeStyle& style = {});
};

}  // namespace engine

// Usage:
//   if (auto image = engine::QrCode::Render("https://example.test/ad", {.moduleSize = 6}))
//       texture = renderer.CreateTexture(image->width, image->height, image->pixels);
