#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/SecurityError.h"

namespace foundation {

// Base64 with the standard alphabet and '=' padding.
class Base64 {
public:
    [[nodiscard]] static std::string Encode(const Bytes& bytes);
    // None when the text is not Base64; ASCII blanks and line breaks between characters are skipped.
    [[nodiscard]] static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace foundation
