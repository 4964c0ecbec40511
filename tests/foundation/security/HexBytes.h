#pragma once

#include <string>
#include <string_view>

#include "foundation/security/SecurityError.h"

namespace security_test {

// "0a1b..." to bytes; the vectors of the published test suites are written this way.
inline foundation::Bytes FromHex(std::string_view hex) {
    foundation::Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

inline std::string HexText(std::string_view hex) {
    const foundation::Bytes bytes = FromHex(hex);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace security_test
