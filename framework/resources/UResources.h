#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/resources/ResManager.h"

namespace framework {

// The static entry point of the resource manager; every call forwards to ResManager::Ins().
//
//   auto sprite = framework::UResources::Load<engine::Sprite>("Theme/0/bg");
//   framework::UResources::LoadAsync<engine::AudioClip>("Audio/hit", [](auto clip) { ... });
struct UResources {
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(const std::string& path) {
        return ResManager::Ins().Load<T>(path);
    }
    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        ResManager::Ins().LoadAsync<T>(path, std::move(callback));
    }
    [[nodiscard]] static WebRead LoadStreamingAsset(const std::string& path) {
        return ResManager::Ins().LoadStreamingAsset(path);
    }
    static void LoadStreamingAssetAsync(const std::string& path, std::function<void(const WebRead&)> callback) {
        ResManager::Ins().LoadStreamingAssetAsync(path, std::move(callback));
    }
    [[nodiscard]] static std::optional<std::filesystem::path> ReqFile(const std::string& path) {
        return ResManager::Ins().ReqFile(path);
    }
    [[nodiscard]] static bool ReqScene(const std::string& name) { return ResManager::Ins().ReqScene(name); }
    static void ReqSceneAsync(const std::string& name, const std::function<void(bool)>& callback) {
        ResManager::Ins().ReqSceneAsync(name, callback);
    }
    [[nodiscard]] static WebRead LoadAsset(const std::string& dir, const std::string& url) {
        return ResManager::Ins().LoadAsset(dir, url);
    }
    static void LoadAssetAsync(const std::string& dir, const std::string& url,
                               std::function<void(const WebRead&)> callback) {
        ResManager::Ins().LoadAssetAsync(dir, url, std::move(callback));
    }
    static bool SaveAsset(const std::string& dir, const std::string& url, const WebRead& read) {
        return ResManager::Ins().SaveAsset(dir, url, read);
    }
    static bool RemoveAsset(const std::string& dir, const std::string& url) {
        return ResManager::Ins().RemoveAsset(dir, url);
    }
};

}  // namespace framework
