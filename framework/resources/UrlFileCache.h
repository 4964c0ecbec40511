#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "framework/resources/WebRead.h"

namespace framework {

// The file cache of assets fetched by address: the file of an address in a folder is the folder's
// path followed directly by the decimal 32-bit FNV-1a hash of the address (signed).
struct UrlFileCache {
    [[nodiscard]] static std::int32_t Hash(std::string_view url);
    [[nodiscard]] static std::filesystem::path FileOf(const std::string& dir, const std::string& url);
    // Writes a successful read through a temporary file and a rename, so a reader never sees half
    // a file; an existing copy is kept. An error reply is never stored. False (logged) on failure.
    static bool Save(const std::string& dir, const std::string& url, const WebRead& read);
    // True when there is no copy any more.
    static bool Remove(const std::string& dir, const std::string& url);
};

}  // namespace framework
