#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {

// Typed values in the engine's stored preferences (engine::Prefs) that cannot be read or edited
// there: each entry is stored under the lower-case MD5 hex of its name, its value as the Base64
// AES text (the "AESKey" asset) of the value's text. Numbers are written and read locale-free,
// bools as "True"/"False".
//
// Reads never throw: an absent or empty entry, or one that does not parse as the type asked for,
// gives the caller's default; a damaged or foreign entry (or a missing key asset) gives the
// default and logs a warning that never holds a value. Main thread only, like engine::Prefs.
//
//   EncryptedPrefs::SetString("lang", "zh");
//   const std::string lang = EncryptedPrefs::GetString("lang", "");
class EncryptedPrefs {
public:
    EncryptedPrefs() = delete;

    // Replaces the entry. Without a usable key asset nothing is stored and an error is logged.
    static void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& opt);

    static void SetInt(const std::string& key, std::int32_t value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetBool(const std::string& key, bool value);

    [[nodiscard]] static std::int32_t GetInt(const std::string& key, std::int32_t opt);
    [[nodiscard]] static std::int64_t GetLong(const std::string& key, std::int64_t opt);
    [[nodiscard]] static float GetFloat(const std::string& key, float opt);
    [[nodiscard]] static double GetDouble(const std::string& key, double opt);
    [[nodiscard]] static bool GetBool(const std::string& key, bool opt);

    // The preference key an entry is stored under.
    [[nodiscard]] static std::string StoredKey(const std::string& key);

private:
    // The deciphered text; none when the entry is absent, empty or unreadable.
    [[nodiscard]] static std::optional<std::string> Read(const std::string& key);
};

}  // namespace foundation
