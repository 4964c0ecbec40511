#include "foundation/security/DESFileUtil.h"

#include "foundation/security/DESUtil.h"
#include "foundation/security/FileBytes.h"

namespace foundation {

std::string DESFileUtil::ReadAllText(const std::string& path, const std::string& key, const std::string& iv) {
    return DESUtil::Decrypt(ReadFileText(path), key, iv);
}

void DESFileUtil::WriteAllText(const std::string& path, const std::string& text, const std::string& key, const std::string& iv) {
    WriteFileText(path, DESUtil::Encrypt(text, key, iv));
}

Bytes DESFileUtil::ReadAllBytes(const std::string& path, const std::string& key, const std::string& iv) {
    return DESUtil::Decrypt(ReadFileBytes(path), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::string& path, const Bytes& bytes, const std::string& key, const std::string& iv) {
    WriteFileBytes(path, DESUtil::Encrypt(bytes, key, iv));
}

std::string DESFileUtil::DefaultRead(const std::string& path) { return DESUtil::DefaultDecrypt(ReadFileText(path)); }

void DESFileUtil::DefaultWrite(const std::string& path, const std::string& text) {
    WriteFileText(path, DESUtil::DefaultEncrypt(text));
}

void DESFileUtil::DefaultDecrypt(const std::string& path, const std::string& target) {
    WriteFileText(target, DefaultRead(path));
}

void DESFileUtil::DefaultEncrypt(const std::string& path, const std::string& target) {
    DefaultWrite(target, ReadFileText(path));
}

}  // namespace foundation
