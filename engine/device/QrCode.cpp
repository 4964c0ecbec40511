/*
 * Checks the text and style, lets libqrencode build the module grid, and paints it into an RGBA
 * buffer. Each pixel is mapped back to the module it falls in, and whatever lies outside the
 * symbol takes the light colour, which forms the quiet zone.
 */
#include "engine/device/QrCode.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Largest module size accepted: keeps a version-40 symbol well under 8k pixels a side.
constexpr int kMaxModuleSize = 64;
constexpr int kMaxQuietZone = 16;

// The library allocates the symbol, so it must be released with QRcode_free rather than delete.
struct QrDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

void Fill(std::uint8_t* pixel, const QrColor& color) {
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
}

}  // namespace

std::optional<QrCodeImage> QrCode::Render(std::string_view text, const QrCodeStyle& style) {
    if (text.empty()) {
        Debug::LogError("No QR code for an empty text");
        return std::nullopt;
    }
    if (style.moduleSize < 1 || style.moduleSize > kMaxModuleSize || style.quietZone < 0 ||
        style.quietZone > kMaxQuietZone) {
        Debug::LogError("Bad QR code style: module size 1 to 64, quiet zone 0 to 16");
        return std::nullopt;
    }
    // The length is passed explicitly, so zero bytes within the text are encoded too. Version 0
    // lets the library choose the symbol size.
    std::unique_ptr<QRcode, QrDeleter> code(QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M));
    if (code == nullptr) {
        Debug::LogError(std::string("Cannot make a QR code: ") + std::strerror(errno));
        return std::nullopt;
    }

    QrCodeImage image;
    image.modules = code->width;
    // A 21-module symbol with a quiet zone of 4 and modules of 8 pixels gives (21 + 8) * 8 = 232.
    const int side = (code->width + 2 * style.quietZone) * style.moduleSize;
    image.width = side;
    image.height = side;
    image.pixels.resize(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        // With those numbers, rows 0 to 31 give -4 to -1, row 32 gives module 0, and row 200 gives
        // 21, just past the symbol.
        const int moduleY = y / style.moduleSize - style.quietZone;
        for (int x = 0; x < side; ++x) {
            const int moduleX = x / style.moduleSize - style.quietZone;
            const bool inside = moduleX >= 0 && moduleY >= 0 && moduleX < code->width && moduleY < code->width;
            // The lowest bit of each module byte is its colour: 1 is dark.
            const bool dark = inside && (code->data[moduleY * code->width + moduleX] & 1) != 0;
            // Widened before multiplying, so the offset is computed in size_t rather than int.
            Fill(&image.pixels[(static_cast<std::size_t>(y) * side + x) * 4], dark ? style.dark : style.light);
        }
    }
    return image;
}

}  // namespace engine
