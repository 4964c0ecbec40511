#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class World;

// The progress of one scene load; polled once a frame by whoever asked for it.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

// Scenes by name: a builder creates a scene's objects. Loads are single-mode and happen between
// frames, one per frame in the order asked: every object not kept is destroyed (OnDestroy runs),
// the new scene is built (its objects wake), the operation is done, then the scene-loaded
// listeners are told.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    // Registers a scene in the running engine (program start-up does this).
    static void Register(const std::string& name, Builder builder);
    [[nodiscard]] static bool IsRegistered(const std::string& name);

    // Static view of the current engine's scenes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    [[nodiscard]] static const std::string& ActiveSceneName();
    static int AddSceneLoaded(LoadedListener listener);
    static void RemoveSceneLoaded(int id);

    explicit SceneManager(World& world);
    std::shared_ptr<AsyncOperation> Load(const std::string& name);
    // Runs the oldest pending load, if any (the engine calls this between frames).
    void RunPendingLoad();
    [[nodiscard]] const std::string& activeScene() const { return active_; }
    [[nodiscard]] bool HasPendingLoad() const { return !pending_.empty(); }
    int AddListener(LoadedListener listener);
    void RemoveListener(int id);

private:
    static std::map<std::string, Builder>& Registry();

    World& world_;
    std::map<std::string, Builder> registry_;
    std::string active_;
    std::deque<std::shared_ptr<AsyncOperation>> pending_;
    std::map<int, LoadedListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
