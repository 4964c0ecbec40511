#include "foundation/security/AESFileUtil.h"

#include "foundation/security/AESUtil.h"
#include "foundation/security/FileBytes.h"

namespace foundation {

std::string AESFileUtil::ReadAllText(const std::string& path, const std::string& key, const std::string& iv) {
    return AESUtil::Decrypt(ReadFileText(path), key, iv);
}

Bytes AESFileUtil::ReadAllBytes(const std::string& path, const std::string& key, const std::string& iv) {
    return AESUtil::Decrypt(ReadFileBytes(path), key, iv);
}

void AESFileUtil::WriteAllText(const std::string& path, const std::string& text, const std::string& key, const std::string& iv) {
    WriteFileText(path, AESUtil::Encrypt(text, key, iv));
}

void AESFileUtil::WriteAllBytes(const std::string& path, const Bytes& bytes, const std::string& key, const std::string& iv) {
    WriteFileBytes(path, AESUtil::Encrypt(bytes, key, iv));
}

}  // namespace foundation
