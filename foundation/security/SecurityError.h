#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace foundation {

using Bytes = std::vector<std::uint8_t>;

// Raised by the cipher, digest and key operations: bad Base64, a key or IV of the wrong size,
// a value that does not decipher, a missing or malformed key asset.
class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The outcome of an operation that reports failure instead of throwing: a value, or why not.
template <typename T>
struct SecurityResult {
    std::optional<T> value;
    std::string error;  // empty when value is present

    [[nodiscard]] static SecurityResult Success(T result) { return {std::move(result), {}}; }
    [[nodiscard]] static SecurityResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

    [[nodiscard]] bool Ok() const { return value.has_value(); }
    // The value, or a SecurityError carrying the reason.
    [[nodiscard]] T ValueOrThrow() && {
        if (!value) throw SecurityError(error);
        return std::move(*value);
    }
};

}  // namespace foundation
