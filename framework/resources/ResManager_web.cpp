// Streaming assets and the file cache of assets fetched by address.
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/UrlFileCache.h"

namespace framework {
namespace {

constexpr const char* kRemoteIsAsync = "A remote address is read only asynchronously";

std::string CachedOrRemote(const std::string& dir, const std::string& url) {
    const std::filesystem::path file = UrlFileCache::FileOf(dir, url);
    std::error_code error;
    if (std::filesystem::exists(file, error)) return "file:///" + std::filesystem::absolute(file).string();
    return url;
}

}  // namespace

std::string ResManager::GetUpdatedStreamingAssetPath(const std::string& path) const {
    if (auto file = ReqFile(std::filesystem::path(path).stem().string())) return "file://" + file->string();
    const std::string combined = (engine::Resources::StreamingAssetsPath() / path).string();
    if (combined.find("://") != std::string::npos) return combined;
    return "file://" + combined;
}

WebRead ResManager::LoadStreamingAsset(const std::string& path) const {
    const std::string url = GetUpdatedStreamingAssetPath(path);
    return IsLocalAddress(url) ? WebRead::ReadLocal(url) : WebRead::Refused(url, kRemoteIsAsync);
}

void ResManager::LoadStreamingAssetAsync(const std::string& path, std::function<void(const WebRead&)> callback) {
    Fetch(GetUpdatedStreamingAssetPath(path), std::move(callback));
}

WebRead ResManager::LoadAsset(const std::string& dir, const std::string& url) const {
    const std::string address = CachedOrRemote(dir, url);
    return IsLocalAddress(address) ? WebRead::ReadLocal(address) : WebRead::Refused(address, kRemoteIsAsync);
}

void ResManager::LoadAssetAsync(const std::string& dir, const std::string& url,
                                std::function<void(const WebRead&)> callback) {
    Fetch(CachedOrRemote(dir, url), std::move(callback));
}

bool ResManager::SaveAsset(const std::string& dir, const std::string& url, const WebRead& read) {
    return UrlFileCache::Save(dir, url, read);
}

bool ResManager::RemoveAsset(const std::string& dir, const std::string& url) { return UrlFileCache::Remove(dir, url); }

void ResManager::Fetch(const std::string& url, std::function<void(const WebRead&)> callback) {
    if (IsLocalAddress(url)) {
        StartRoutine(ReadLocalNextFrame(url, std::move(callback)));
        return;
    }
    if (!http_) {
        http_.reset(new engine::HttpClient());
        engine::Engine::Current().AddSystem(*http_);
    }
    http_->Get(url, {.onComplete = [callback = std::move(callback)](const engine::HttpRequest& request) {
                   if (callback) callback(WebRead::FromHttp(request));
               }});
}

engine::Routine ResManager::ReadLocalNextFrame(std::string url, std::function<void(const WebRead&)> callback) {
    co_await engine::NextFrame{};
    if (callback) callback(WebRead::ReadLocal(url));
}

}  // namespace framework
