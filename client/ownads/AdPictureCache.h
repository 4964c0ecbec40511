#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

// The file cache of own-advert pictures under "ADImages/" in the data folder: one file per
// advert and picture address, named by the advert id, "_" and the decimal 32-bit hash of the
// address, so no two adverts or addresses share a name.
namespace ad_picture_cache {

// The stable 32-bit hash of an address, as signed decimal text.
[[nodiscard]] std::string AddressHash(std::string_view url);
[[nodiscard]] std::filesystem::path FileOf(const std::string& texturePath, std::string_view url);

// Writes the bytes through a temporary file renamed into place; an existing file is kept.
// False (logged) when it cannot.
bool Save(const std::filesystem::path& file, std::string_view bytes);
// The picture of a cache file; a file that does not decode is deleted. None when absent.
[[nodiscard]] std::shared_ptr<engine::Texture> Load(const std::filesystem::path& file, std::string& error);

}  // namespace ad_picture_cache
