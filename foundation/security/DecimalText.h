#pragma once

#include <charconv>
#include <string>

namespace foundation {

// A count as decimal digits, locale-free, for messages.
[[nodiscard]] inline std::string DecimalText(std::size_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

}  // namespace foundation
