/*
 * Queues scene loads by name and carries out one per RunPendingLoad call. The static functions
 * forward to the current engine's manager, which holds the builders, the queue and the listeners.
 * A caller shares its AsyncOperation with the queue and sees it turn done once the builder has
 * run, before the listeners are called.
 */
#include "engine/core/SceneManager.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

std::map<std::string, SceneManager::Builder>& SceneManager::Registry() { return Engine::Current().scenes().registry_; }

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().scenes().Load(name);
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().scenes().activeScene(); }

int SceneManager::AddSceneLoaded(LoadedListener listener) {
    return Engine::Current().scenes().AddListener(std::move(listener));
}

void SceneManager::RemoveSceneLoaded(int id) { Engine::Current().scenes().RemoveListener(id); }

SceneManager::SceneManager(World& world) : world_(world) {}

std::shared_ptr<AsyncOperation> SceneManager::Load(const std::string& name) {
    // An unknown name is refused here with a null result, so callers must check before polling.
    if (!IsRegistered(name)) {
        Debug::LogError("LoadSceneAsync: no scene named \"" + name + "\" is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    pending_.push_back(operation);
    return operation;
}

void SceneManager::RunPendingLoad() {
    if (pending_.empty()) return;
    std::shared_ptr<AsyncOperation> operation = pending_.front();
    // Removed before anything else runs, so a load requested by the builder or a listener joins
    // the queue and waits for a later call.
    pending_.pop_front();
    world_.DestroyUnkept();
    // Set before building, so the builder already reads the new scene's name as active.
    active_ = operation->sceneName;
    try {
        registry_[operation->sceneName]();
    } catch (const std::exception& e) {
        Debug::LogException("building scene \"" + operation->sceneName + "\": " + e.what());
    }
    // Reached even when the builder threw a std::exception, so whoever polls the operation does
    // not wait forever.
    operation->progress = 1;
    operation->isDone = true;
    // Calls go through a copy because a listener may add or remove listeners. One removed during
    // this round is still called; one added first hears of the next load.
    std::vector<LoadedListener> listeners;
    for (auto& [id, listener] : listeners_) listeners.push_back(listener);
    for (auto& listener : listeners) {
        try {
            listener(active_);
        } catch (const std::exception& e) {
            Debug::LogException("scene-loaded listener: " + std::string(e.what()));
        }
    }
}

int SceneManager::AddListener(LoadedListener listener) {
    int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SceneManager::RemoveListener(int id) { listeners_.erase(id); }

}  // namespace engine
