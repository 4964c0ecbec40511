#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class Texture;
struct TextAsset;
}  // namespace engine

namespace framework {

// The asset kinds a downloaded bundle may replace: each is read from the built-in resources or
// decoded from an entry's bytes. Bundles hold data only: there is no kind for templates or
// scenes, which are code of the program, so nothing from the download folder is ever run.
template <class T>
struct BundleAsset;

template <>
struct BundleAsset<engine::TextAsset> {
    static std::shared_ptr<engine::TextAsset> Builtin(std::string_view path);
    static std::shared_ptr<engine::TextAsset> Decode(std::vector<std::uint8_t> bytes, const std::string& name);
};

template <>
struct BundleAsset<engine::Texture> {
    static std::shared_ptr<engine::Texture> Builtin(std::string_view path);
    // PNG bytes.
    static std::shared_ptr<engine::Texture> Decode(std::vector<std::uint8_t> bytes, const std::string& name);
};

template <>
struct BundleAsset<engine::Sprite> {
    static std::shared_ptr<engine::Sprite> Builtin(std::string_view path);
    // A whole PNG as a sprite (pivot at the centre, 100 pixels per unit), like a built-in one.
    static std::shared_ptr<engine::Sprite> Decode(std::vector<std::uint8_t> bytes, const std::string& name);
};

template <>
struct BundleAsset<engine::AudioClip> {
    // "<path>.wav" or "<path>.ogg" of the built-in resources, each file read once.
    static std::shared_ptr<engine::AudioClip> Builtin(std::string_view path);
    static std::shared_ptr<engine::AudioClip> Decode(std::vector<std::uint8_t> bytes, const std::string& name);
};

}  // namespace framework
