#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/NotCopied.h"
#include "engine/core/Routine.h"
#include "framework/resources/BundleAssets.h"
#include "framework/resources/WebRead.h"

namespace engine {
class HttpClient;
}

namespace framework {

// The resource manager: an asset whose path names a file of the download folder (every "/" of the
// path written "_!_": "UI/MainBoard" is the file "UI_!_MainBoard") is read from that bundle, any
// other from the built-in resources. Assets read from bundles are cached by path and kind until
// the frame after the next scene load; built-in ones are not cached here. It also reads streaming
// assets (a downloaded file wins) and keeps the file cache of assets fetched by address.
//
// Created on first use as "ResManager(AUTO)", kept across scene loads. Main thread only; the
// synchronous reads serve local files only, a remote address is fetched asynchronously.
// Callers use UResources, which forwards here.
class ResManager final : public engine::Behaviour {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";

    // The instance, created on first use.
    [[nodiscard]] static ResManager& Ins();
    // The application's data folder followed by "/Update/".
    [[nodiscard]] static std::string FullDownloadDir();

    void Awake() override;
    void OnDestroy() override;

    // Lists the download folder again (creating it when missing) and drops the cached assets.
    // Loads under way keep their callers: each still gets its result.
    void ReadDownloadDir();
    // The downloaded file of exactly this file name, or none.
    [[nodiscard]] std::optional<std::filesystem::path> ReqFile(const std::string& fileName) const;
    [[nodiscard]] const std::map<std::string, std::filesystem::path>& DownloadedFiles() const { return downloaded_; }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(const std::string& path);
    // The callback gets the asset or none; loads of one path and kind under way at the same time
    // read their source once and answer every caller in the order they asked.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback);

    // Scenes are code of the program, so a bundle never brings one: true when the scene is
    // registered. The asynchronous form answers at once.
    [[nodiscard]] bool ReqScene(const std::string& name) const;
    void ReqSceneAsync(const std::string& name, const std::function<void(bool)>& callback) const;

    // "file://" and the downloaded file named like the streaming asset without extension, else
    // the streaming-assets folder joined with the path (a "file://" address unless it is a URL).
    [[nodiscard]] std::string GetUpdatedStreamingAssetPath(const std::string& path) const;
    [[nodiscard]] WebRead LoadStreamingAsset(const std::string& path) const;
    void LoadStreamingAssetAsync(const std::string& path, std::function<void(const WebRead&)> callback);

    // The file cache of assets fetched by address: a cached copy is read instead of the address.
    [[nodiscard]] WebRead LoadAsset(const std::string& dir, const std::string& url) const;
    void LoadAssetAsync(const std::string& dir, const std::string& url, std::function<void(const WebRead&)> callback);
    bool SaveAsset(const std::string& dir, const std::string& url, const WebRead& read);
    bool RemoveAsset(const std::string& dir, const std::string& url);

    // How many times a bundle file was read (tests see the cache at work).
    [[nodiscard]] int BundleReads() const { return bundleReads_; }

private:
    using Key = std::pair<std::string, std::type_index>;
    using Erased = std::shared_ptr<void>;
    using ErasedCallback = std::function<void(const Erased&)>;
    // Reads the entry of the downloaded bundle for `path`: none without a bundle; an empty
    // optional inside when the bundle does not open or lacks the asset.
    struct BundleEntry {
        std::optional<std::vector<std::uint8_t>> bytes;
        std::string name;
    };
    [[nodiscard]] std::optional<BundleEntry> ReadBundleEntry(const std::string& path);
    void StartAsync(Key key, ErasedCallback callback, std::function<Erased()> load, bool cacheResult);
    engine::Routine FinishAsync(Key key, std::function<Erased()> load, bool cacheResult);
    engine::Routine ClearCachesNextFrame();
    engine::Routine ReadLocalNextFrame(std::string url, std::function<void(const WebRead&)> callback);
    void Fetch(const std::string& url, std::function<void(const WebRead&)> callback);

    std::map<std::string, std::filesystem::path> downloaded_;
    std::map<Key, Erased> cached_;
    std::map<Key, std::vector<ErasedCallback>> loading_;
    engine::NotCopied<std::unique_ptr<engine::HttpClient>> http_;  // made on the first remote read
    int sceneListener_ = 0;
    int bundleReads_ = 0;
};

template <class T>
std::shared_ptr<T> ResManager::Load(const std::string& path) {
    const Key key{path, typeid(T)};
    if (auto found = cached_.find(key); found != cached_.end()) return std::static_pointer_cast<T>(found->second);
    std::optional<BundleEntry> entry = ReadBundleEntry(path);
    if (!entry) return BundleAsset<T>::Builtin(path);
    if (!entry->bytes) return nullptr;
    std::shared_ptr<T> asset = BundleAsset<T>::Decode(std::move(*entry->bytes), entry->name);
    if (asset) cached_[key] = asset;
    return asset;
}

template <class T>
void ResManager::LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
    const Key key{path, typeid(T)};
    ErasedCallback erased;
    if (callback)
        erased = [callback = std::move(callback)](const Erased& asset) { callback(std::static_pointer_cast<T>(asset)); };
    if (auto found = cached_.find(key); found != cached_.end()) {
        if (erased) erased(found->second);
        return;
    }
    if (auto waiting = loading_.find(key); waiting != loading_.end()) {
        waiting->second.push_back(std::move(erased));
        return;
    }
    std::function<Erased()> load;
    bool fromBundle = false;
    if (std::optional<BundleEntry> entry = ReadBundleEntry(path)) {
        fromBundle = true;
        load = [entry = std::move(*entry)]() mutable -> Erased {
            if (!entry.bytes) return nullptr;
            return BundleAsset<T>::Decode(std::move(*entry.bytes), entry.name);
        };
    } else {
        load = [path]() -> Erased { return BundleAsset<T>::Builtin(path); };
    }
    StartAsync(key, std::move(erased), std::move(load), fromBundle);
}

}  // namespace framework
