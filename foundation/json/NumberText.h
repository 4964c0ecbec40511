#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Locale-free number text in both directions ("en-US" forms whatever language the game shows).
namespace foundation::json::number_text {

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
// is not such a number or does not fit the type.
[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case, blanks around allowed.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

}  // namespace foundation::json::number_text
