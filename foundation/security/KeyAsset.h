#pragma once

#include <string>
#include <string_view>

#include "foundation/security/SecurityError.h"

namespace foundation {

// A cipher key and IV as texts; the cipher takes their bytes.
struct KeyMaterial {
    std::string key;
    std::string iv;
};

// A key asset's text form: one "key=<text>" line and one "iv=<text>" line (blank lines allowed,
// the value runs to the end of its line).
[[nodiscard]] SecurityResult<KeyMaterial> ParseKeyAsset(std::string_view text);
// Loads the named key asset through KeyAssets and parses it; fails when it is missing or malformed.
[[nodiscard]] SecurityResult<KeyMaterial> LoadKeyAsset(const std::string& name);

// The AES key assets. Every read loads the asset again; a missing or malformed asset raises SecurityError.
class AESKey {
public:
    static constexpr const char* DEFAULT_NAME = "AESKey";

    [[nodiscard]] static std::string Key(const std::string& keyName);
    [[nodiscard]] static std::string IV(const std::string& keyName);
    [[nodiscard]] static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    [[nodiscard]] static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

// The DES key assets, read the same way.
class DESKey {
public:
    static constexpr const char* DEFAULT_NAME = "DESKey";

    [[nodiscard]] static std::string Key(const std::string& keyName);
    [[nodiscard]] static std::string IV(const std::string& keyName);
    [[nodiscard]] static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    [[nodiscard]] static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace foundation
