#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The one locale-free number text, in both directions ("en-US" forms whatever language the game
// shows): JSON, the stored preferences, the encrypted preferences, level files, atlas tables,
// input scripts and the command line all read and write numbers through it.
namespace engine::number_text {

// Room for any text the Format functions produce.
inline constexpr std::size_t MaxNumberText = 40;

// Decimal digits with a leading minus. Returns the length written into buffer.
std::size_t FormatInteger(std::int64_t value, char* buffer);
std::size_t FormatUnsigned(std::uint64_t value, char* buffer);

// The shortest digits that read back to the same value, in general layout: fixed notation for
// decimal exponents from -4 up to (not including) 7 for floats and 15 for doubles, otherwise
// d.dddE+XX. No ".0" is appended; "NaN", "Infinity" and "-Infinity" for the non-finite values.
std::size_t FormatFloat(float value, char* buffer);
std::size_t FormatDouble(double value, char* buffer);

[[nodiscard]] std::string IntegerText(std::int64_t value);
[[nodiscard]] std::string FloatText(float value);
[[nodiscard]] std::string DoubleText(double value);

// Lenient reads of numbers held as text: blanks around and a leading sign are allowed; floats and
// doubles also take thousands separators before the point and an exponent. Empty when the text
// is not such a number, does not fit the type or is not finite.
[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case, blanks around allowed.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back exactly with ParseNumber ("0.1", "1e+20", "nan", "-inf").
template <class Number>
[[nodiscard]] std::string ExactText(Number value) {
    char buffer[MaxNumberText];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

enum class NonFinite { Refused, Allowed };

// Reads a whole word as exactly one number: no blanks, no leading '+', no separators. NaN and
// the infinities are refused unless allowed (for stored values that round-trip them).
template <class Number>
[[nodiscard]] bool ParseNumber(std::string_view word, Number& value, NonFinite nonFinite = NonFinite::Refused) {
    const char* end = word.data() + word.size();
    Number read{};
    const auto [stop, error] = std::from_chars(word.data(), end, read);
    if (error != std::errc{} || stop != end) return false;
    if constexpr (std::is_floating_point_v<Number>) {
        if (nonFinite == NonFinite::Refused && !std::isfinite(read)) return false;
    }
    value = read;
    return true;
}

}  // namespace engine::number_text
