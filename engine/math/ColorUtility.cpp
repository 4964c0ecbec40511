/*
 * Reads and writes hex colour text by way of Color32, so the text carries eight bits per component
 * and colours outside 0..1 are clamped when written.
 */
#include "engine/math/ColorUtility.h"

#include "engine/math/Color32.h"

namespace engine {
namespace {

// Gives -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += digits[value >> 4];
    out += digits[value & 0x0F];
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so six digits leave the colour opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        // The length is 6 or 8 here, so a second digit exists for each first one.
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" becomes 8 * 16 + 0 = 128, stored at index i / 2.
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    color = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    const Color32 bytes{color};
    std::string out;
    AppendHexByte(out, bytes.r);
    AppendHexByte(out, bytes.g);
    AppendHexByte(out, bytes.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, Color32{color}.a);
    return out;
}

}  // namespace engine
