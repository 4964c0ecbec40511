#pragma once

#include <string_view>

namespace foundation {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

}  // namespace foundation
