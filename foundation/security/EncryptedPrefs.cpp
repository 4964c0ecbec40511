#include "foundation/security/EncryptedPrefs.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/PrefValueText.h"

namespace foundation {

std::string EncryptedPrefs::StoredKey(const std::string& key) { return MD5Util::GetMD5(key); }

void EncryptedPrefs::SetString(const std::string& key, const std::string& value) {
    std::string stored;
    try {
        stored = AESUtil::DefaultEncrypt(value);
    } catch (const SecurityError& error) {
        engine::Debug::LogError("EncryptedPrefs: \"" + key + "\" not stored: " + error.what());
        return;
    }
    engine::Prefs::SetString(StoredKey(key), stored);
}

std::string EncryptedPrefs::GetString(const std::string& key, const std::string& opt) {
    return Read(key).value_or(opt);
}

std::optional<std::string> EncryptedPrefs::Read(const std::string& key) {
    const std::string stored = engine::Prefs::GetString(StoredKey(key), "");
    if (stored.empty()) return std::nullopt;
    SecurityResult<std::string> text = AESUtil::TryDefaultDecrypt(stored);
    if (!text.Ok()) {
        engine::Debug::LogWarning("EncryptedPrefs: the stored \"" + key + "\" cannot be read (" + text.error + "); using the default");
        return std::nullopt;
    }
    return text.value;
}

void EncryptedPrefs::SetInt(const std::string& key, std::int32_t value) { SetString(key, IntText(value)); }
void EncryptedPrefs::SetLong(const std::string& key, std::int64_t value) { SetString(key, IntText(value)); }
void EncryptedPrefs::SetFloat(const std::string& key, float value) { SetString(key, FloatText(value)); }
void EncryptedPrefs::SetDouble(const std::string& key, double value) { SetString(key, DoubleText(value)); }
void EncryptedPrefs::SetBool(const std::string& key, bool value) { SetString(key, BoolText(value)); }

std::int32_t EncryptedPrefs::GetInt(const std::string& key, std::int32_t opt) {
    const std::optional<std::string> text = Read(key);
    return text ? ParseInt(*text).value_or(opt) : opt;
}

std::int64_t EncryptedPrefs::GetLong(const std::string& key, std::int64_t opt) {
    const std::optional<std::string> text = Read(key);
    return text ? ParseLong(*text).value_or(opt) : opt;
}

float EncryptedPrefs::GetFloat(const std::string& key, float opt) {
    const std::optional<std::string> text = Read(key);
    return text ? ParseFloat(*text).value_or(opt) : opt;
}

double EncryptedPrefs::GetDouble(const std::string& key, double opt) {
    const std::optional<std::string> text = Read(key);
    return text ? ParseDouble(*text).value_or(opt) : opt;
}

bool EncryptedPrefs::GetBool(const std::string& key, bool opt) {
    const std::optional<std::string> text = Read(key);
    return text ? ParseBool(*text).value_or(opt) : opt;
}

}  // namespace foundation
