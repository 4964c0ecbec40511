#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "client/BaseModule.h"
#include "client/config/ClientConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

class AdsModule;
class AnalytcsModule;
class EventModule;
class IAPModule;
class LoginModule;
class NativeModule;
class NotificationModule;
class WordFilterModule;

// The client root: the one object through which the game reaches its services. It lives on the
// kept scene object "Client", owns the modules and starts them strictly one after another.
//
//   Client* client = Client::Create();
//   client->Init([] { /* open the main menu */ });
class Client final : public engine::Behaviour {
public:
    Client() = default;
    Client(const Client&) = delete;  // owns its modules; never copied by Instantiate

    // Creates the kept scene object "Client" with the component and makes it the live root.
    static Client* Create();
    // The live client root, none once its object is destroyed.
    [[nodiscard]] static Client* Ins();
    // True when a live root has finished its whole start-up.
    [[nodiscard]] static bool IsInited();

    // Creates the modules, then starts them in order; each module's continuation starts the next
    // one (inside the same call when the module finishes at once). After the last one every
    // module's Ready runs in order, then `cb`, and only then is the root marked initialised.
    void Init(std::function<void()> cb);
    [[nodiscard]] bool Inited() const { return inited_; }
    void SetInited(bool inited) { inited_ = inited; }

    // Creates the modules in their start order.
    void AddModules();
    // Creates one module and appends it to the start order: a scene component is added to the
    // client's object, any other type is owned by the client.
    template <class T>
    T* AddModule();

    [[nodiscard]] const std::vector<BaseModule*>& modList() const { return modList_; }

    // Restarts the whole game: destroys the root objects of the scene and the kept ones (this
    // root too, at the frame's end), stops every tween and loads "Menu", whose start-up makes a
    // new root. The old objects' destroy hooks run before the new scene is built.
    void RestartGame();

    // Destroys the client's scene object.
    void Destroy();

    // Loads the configuration.
    void Awake() override;
    // Destroys every module in start order (a module that throws is logged and the rest still
    // run), then clears Ins when it is this root.
    void OnDestroy() override;
    // Once started: schedules the notifications on pause, clears them on resume.
    void OnApplicationPause(bool paused) override;

    std::unique_ptr<ClientConfig> Config;  // loaded when the component is created
    NativeModule* Native = nullptr;        // host bridge
    EventModule* Event = nullptr;          // event bus
    AdsModule* Ads = nullptr;              // adverts
    AnalytcsModule* Analytcs = nullptr;    // analytics and the game-center start
    LoginModule* Login = nullptr;          // account login
    IAPModule* IAP = nullptr;              // purchases
    NotificationModule* Notification = nullptr;  // local notifications
    WordFilterModule* WordFilter = nullptr;      // word list and filter

private:
    void Finish(const std::function<void()>& cb);

    bool inited_ = false;
    std::vector<BaseModule*> modList_;                       // start order
    std::vector<std::unique_ptr<BaseModule>> ownedModules_;  // the plain-class modules
};

template <class T>
T* Client::AddModule() {
    static_assert(std::is_base_of_v<BaseModule, T>, "a module implements BaseModule");
    T* module = nullptr;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        module = sceneObject()->AddComponent<T>();
    } else {
        auto owned = std::make_unique<T>();
        module = owned.get();
        ownedModules_.push_back(std::move(owned));
    }
    modList_.push_back(module);
    return module;
}
