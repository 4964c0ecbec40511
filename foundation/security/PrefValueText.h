#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The texts typed values are stored as in the encrypted preferences, written and read locale-free.
// Parses fail (none) unless the whole text is the value.
[[nodiscard]] std::string IntText(std::int64_t value);
[[nodiscard]] std::string FloatText(float value);
[[nodiscard]] std::string DoubleText(double value);
[[nodiscard]] std::string BoolText(bool value);  // "True" or "False"

[[nodiscard]] std::optional<std::int32_t> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseLong(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case, blanks around allowed.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

}  // namespace foundation
