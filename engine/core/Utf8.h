#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one UTF-8 decoder and encoder: JSON text, text layout, input fields, deciphered texts and
// the log all read bytes through it, so they agree on what a malformed sequence is.
namespace engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;
inline constexpr char32_t ByteOrderMark = 0xFEFF;

// Appends the code point as UTF-8; surrogates and values past U+10FFFF as U+FFFD.
void Append(std::string& out, char32_t codePoint);

// Decodes the code point starting at text[pos] and advances pos past it. A malformed, overlong,
// surrogate or truncated sequence gives U+FFFD and advances by one byte.
[[nodiscard]] char32_t Next(std::string_view text, std::size_t& pos);

// The code points of a text, malformed bytes as U+FFFD each.
[[nodiscard]] std::u32string Decode(std::string_view text);
[[nodiscard]] std::string Encode(std::u32string_view codePoints);

// Whether every byte belongs to a well-formed sequence.
[[nodiscard]] bool IsValid(std::string_view text);

}  // namespace engine::utf8
