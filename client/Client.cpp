#include "client/Client.h"

#include "client/AsyncExt.h"
#include "client/EventModule.h"
#include "client/account/LoginModule.h"
#include "client/ads/AdsModule.h"
#include "client/analytics/AnalytcsModule.h"
#include "client/iap/IAPModule.h"
#include "client/native/NativeModule.h"
#include "client/notify/NotificationModule.h"
#include "client/wordfilter/WordFilterModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

engine::Ref<Client>& LiveClient() {
    static engine::Ref<Client> live;
    return live;
}

}  // namespace

Client* Client::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("Client");
    engine::DontDestroyOnLoad(object);
    Client* client = object->AddComponent<Client>();
    LiveClient() = client;
    return client;
}

Client* Client::Ins() {
    return LiveClient().Get();
}

bool Client::IsInited() {
    Client* client = Ins();
    return client && client->inited_;
}

void Client::AddModules() {
    // Start order.
    Native = AddModule<NativeModule>();
    Event = AddModule<EventModule>();
    Ads = AddModule<AdsModule>();
    Analytcs = AddModule<AnalytcsModule>();
    Login = AddModule<LoginModule>();
    IAP = AddModule<IAPModule>();
    Notification = AddModule<NotificationModule>();
    WordFilter = AddModule<WordFilterModule>();
}

void Client::Init(std::function<void()> cb) {
    engine::Debug::Log("客户端开始初始化");
    AddModules();
    engine::Ref<Client> self = this;
    AsyncExt::ForEachAsync<BaseModule*>(
        modList_,
        [self](BaseModule* const& module, std::function<void()> next) {
            if (self) module->Init(std::move(next));  // a destroyed root starts nothing more
        },
        [self, cb = std::move(cb)] {
            if (self) self->Finish(cb);
        });
}

void Client::Finish(const std::function<void()>& cb) {
    for (BaseModule* module : modList_) module->Ready();
    engine::Debug::Log("客户端初始化结束");
    if (cb) cb();
    inited_ = true;
}

void Client::RestartGame() {
    std::vector<engine::SceneObject*> roots;
    for (const auto& object : engine::World::Live()->objects())
        if (object && !object->transform()->parent()) roots.push_back(object.get());
    for (engine::SceneObject* root : roots) {
        if (root->isKept()) engine::Debug::Log("RestartGame: destroy " + root->name());
        engine::Destroy(root);
    }
    if (engine::TweenSystem* tweens = engine::TweenSystem::Current()) tweens->KillAll();
    engine::SceneManager::LoadSceneAsync("Menu");
}

void Client::Destroy() {
    engine::Destroy(sceneObject());
}

void Client::Awake() { Config = ClientConfig::Load(); }

void Client::OnApplicationPause(bool paused) {
    if (!IsInited()) return;
    if (paused)
        Notification->Register();
    else
        Notification->Clean();
}

void Client::OnDestroy() {
    for (BaseModule* module : modList_) {
        try {
            module->Destroy();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error.what());
        }
    }
    if (LiveClient().Origin() == this) LiveClient() = nullptr;
}
