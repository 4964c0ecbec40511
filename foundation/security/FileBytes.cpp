#include "foundation/security/FileBytes.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace foundation {
namespace {

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
    const int code = errno != 0 ? errno : EIO;
    throw std::filesystem::filesystem_error(what, std::filesystem::path(path), std::error_code(code, std::generic_category()));
}

std::string ReadAll(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowFileError("cannot open file for reading", path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ThrowFileError("cannot read file", path);
    return content;
}

void WriteAll(const std::string& path, const char* data, std::size_t size) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) ThrowFileError("cannot open file for writing", path);
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    if (!out) ThrowFileError("cannot write file", path);
}

}  // namespace

std::string ReadFileText(const std::string& path) { return ReadAll(path); }

Bytes ReadFileBytes(const std::string& path) {
    const std::string content = ReadAll(path);
    return Bytes(content.begin(), content.end());
}

void WriteFileText(const std::string& path, std::string_view text) { WriteAll(path, text.data(), text.size()); }

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace foundation
