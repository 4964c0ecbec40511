#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers of the JSON text reader and writer.
namespace foundation::json::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Appends the code point as UTF-8; surrogates and values past U+10FFFF as U+FFFD.
void Append(std::string& out, char32_t codePoint);

// Decodes the code point starting at text[pos] and advances pos past it. A malformed or
// truncated sequence gives U+FFFD and advances by one byte.
[[nodiscard]] char32_t Next(std::string_view text, std::size_t& pos);

}  // namespace foundation::json::utf8
