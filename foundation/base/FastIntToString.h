#pragma once

#include <string>

namespace foundation {

// Decimal texts of integers; those of -100..100 are made once for the whole process.
struct FastIntToString {
    [[nodiscard]] static std::string ToStringFast(int i);

    FastIntToString() = delete;
};

}  // namespace foundation
