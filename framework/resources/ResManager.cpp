/*
 * Decides for each asset path whether a downloaded bundle or the built-in resources supply it.
 * Awake lists the download folder once, and lookups use that list, so files that arrive later are
 * seen only after another ReadDownloadDir. Asynchronous loads collect their callers under path and
 * kind in loading_, and a routine answers them together a frame later. Each scene load schedules a
 * clearing of the asset cache.
 */
#include "framework/resources/ResManager.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"

namespace framework {
namespace {

engine::Ref<ResManager>& Instance() {
    static engine::Ref<ResManager> instance;
    return instance;
}

// The search resumes behind the inserted text: in "UI/Icon/A" the slash at 2 is replaced and the
// next search starts at 5, giving "UI_!_Icon_!_A".
std::string BundleFileName(std::string path) {
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + ResManager::DIR_SPLIT.size()))
        path.replace(at, 1, ResManager::DIR_SPLIT);
    return path;
}

std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ResManager& ResManager::Ins() {
    if (!Instance()) {
        engine::SceneObject* object = engine::SceneObject::Create("ResManager(AUTO)");
        engine::DontDestroyOnLoad(object);
        object->AddComponent<ResManager>();
    }
    // Awake is what fills Instance(), so this line relies on it having run by the time
    // AddComponent returns.
    return *Instance();
}

std::string ResManager::FullDownloadDir() {
    // The parts are joined as strings because the folder name starts with "/"; the path operator /
    // would take it as a rooted path and drop the data folder.
    return engine::Engine::Current().dataPath().string() + std::string(DOWNLOAD_DIR_NAME);
}

void ResManager::Awake() {
    Instance() = this;
    ReadDownloadDir();
    const engine::Ref<ResManager> self(this);
    // The listener holds a Ref and tests it, so a scene load after this object is gone does
    // nothing.
    sceneListener_ = engine::SceneManager::AddSceneLoaded([self](const std::string&) {
        if (self) self->StartRoutine(self->ClearCachesNextFrame());
    });
}

void ResManager::OnDestroy() {
    // Instance() is cleared only when it still points here, so a newer manager is left in place.
    if (Instance().Origin() == static_cast<const engine::Object*>(this)) Instance() = nullptr;
    engine::SceneManager::RemoveSceneLoaded(sceneListener_);
    // The engine has to let go of the client while it still exists, so removal comes before the
    // reset.
    if (http_) engine::Engine::Current().RemoveSystem(*http_);
    http_.reset();
}

void ResManager::ReadDownloadDir() {
    downloaded_.clear();
    cached_.clear();
    const std::filesystem::path folder = FullDownloadDir();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        return;
    }
    // Only files directly in the folder are listed; subfolders are skipped. With the error
    // argument, a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) downloaded_[entry.path().filename().string()] = entry.path();
}

std::optional<std::filesystem::path> ResManager::ReqFile(const std::string& fileName) const {
    if (auto found = downloaded_.find(fileName); found != downloaded_.end()) return found->second;
    return std::nullopt;
}

std::optional<ResManager::BundleEntry> ResManager::ReadBundleEntry(const std::string& path) {
    const std::optional<std::filesystem::path> file = ReqFile(BundleFileName(path));
    // None sends the caller to the built-in resources. Once a bundle file is listed there is no
    // way back to them: an entry without bytes makes the load give null.
    if (!file) return std::nullopt;
    BundleEntry entry{.bytes = std::nullopt, .name = LastSegment(path)};
    ++bundleReads_;
    std::optional<std::string> contents = engine::ReadWholeFile(*file);
    if (!contents) return entry;
    std::optional<engine::AssetBundle> bundle =
        engine::AssetBundle::OpenMemory(std::vector<std::uint8_t>(contents->begin(), contents->end()));
    if (!bundle) return entry;
    if (std::optional<std::string> found = bundle->FindResource(entry.name)) entry.bytes = bundle->ReadBytes(*found);
    return entry;
}

void ResManager::StartAsync(Key key, ErasedCallback callback, std::function<Erased()> load, bool cacheResult) {
    // The caller is queued before the routine starts, so FinishAsync finds it and later requests
    // for the same key can join. The key is copied here and moved only on the next line.
    loading_[key].push_back(std::move(callback));
    StartRoutine(FinishAsync(std::move(key), std::move(load), cacheResult));
}

// The parameters are taken by value because the routine outlives the call that started it.
engine::Routine ResManager::FinishAsync(Key key, std::function<Erased()> load, bool cacheResult) {
    co_await engine::NextFrame{};
    Erased asset = load();
    // try_emplace keeps an asset that a synchronous Load may have cached during the wait. Failed
    // loads are not cached, so the next request tries again.
    if (asset && cacheResult) cached_.try_emplace(key, asset);
    auto waiting = loading_.find(key);
    if (waiting == loading_.end()) co_return;
    // The list is taken out and its entry erased before any callback runs. A callback that asks
    // for the same key then starts a new load or hits the cache, and does not grow the list being
    // walked.
    std::vector<ErasedCallback> callbacks = std::move(waiting->second);
    loading_.erase(waiting);
    for (const ErasedCallback& callback : callbacks)
        if (callback) callback(asset);
}

engine::Routine ResManager::ClearCachesNextFrame() {
    co_await engine::NextFrame{};
    // This drops only the manager's own references; an asset that someone else still holds stays
    // alive.
    cached_.clear();
}

bool ResManager::ReqScene(const std::string& name) const { return engine::SceneManager::IsRegistered(name); }

void ResManager::ReqSceneAsync(const std::string& name, const std::function<void(bool)>& callback) const {
    if (callback) callback(ReqScene(name));
}

}  // namespace framework
