#include "framework/resources/UrlFileCache.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

namespace framework {

std::int32_t UrlFileCache::Hash(std::string_view url) {
    std::uint32_t hash = 2166136261u;
    for (const char c : url) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::filesystem::path UrlFileCache::FileOf(const std::string& dir, const std::string& url) {
    return dir + std::to_string(Hash(url));
}

bool UrlFileCache::Save(const std::string& dir, const std::string& url, const WebRead& read) {
    const std::filesystem::path file = FileOf(dir, url);
    std::error_code error;
    if (std::filesystem::exists(file, error)) return true;
    if (!read.ok()) {
        engine::Debug::LogWarning("Not caching " + url + ": " + (read.error.empty() ? "no reply" : read.error));
        return false;
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(read.text.data(), static_cast<std::streamsize>(read.text.size()));
        out.close();
        if (!out) {
            engine::Debug::LogError("Cannot write the cache file " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("Cannot store the cache file " + file.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool UrlFileCache::Remove(const std::string& dir, const std::string& url) {
    std::error_code error;
    const std::filesystem::path file = FileOf(dir, url);
    if (!std::filesystem::exists(file, error)) return true;
    return std::filesystem::remove(file, error) && !error;
}

}  // namespace framework
