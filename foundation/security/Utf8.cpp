/*
 * Decodes one sequence at a time and stops at the first malformed one; empty input is valid.
 */
#include "foundation/security/Utf8.h"

#include <cstdint>

namespace foundation {

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            // 0x80 to 0xBF can only continue a sequence, and 0xF8 and above never occur in UTF-8.
            return false;
        }
        // Must precede the loop, which would read past the end of a truncated sequence.
        if (i + length > bytes.size()) return false;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<std::uint8_t>(bytes[i + j]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kSmallestOf[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length. C0 AF decodes to 0x2F, below 0x80, so it is overlong.
        if (codePoint < kSmallestOf[length]) return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
        if (codePoint > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

}  // namespace foundation
