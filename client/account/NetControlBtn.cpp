#include "client/account/NetControlBtn.h"

#include <algorithm>

#include "client/Client.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace {

// The configuration listener of one button, found again by its button when that goes.
struct ConfigListener {
    engine::Ref<NetControlBtn> button;
    const NetControlBtn* owner;
    void operator()() const {
        if (NetControlBtn* live = button.Get()) live->OnConfigChange();
    }
};

}  // namespace

bool NetControlBtn::GetConfigByType(NetBtnType type) {
    Client* client = Client::Ins();
    if (!client || !client->Config) return false;
    switch (type) {
        case NetBtnType::Feedback: return client->Config->SupportFeedback;
        case NetBtnType::CDKey: return client->Config->SupportCDKey;
        case NetBtnType::SNS: return client->Config->SupportSNS;
    }
    return false;
}

void NetControlBtn::OnConfigChange() { sceneObject()->SetActive(GetConfigByType(btnType)); }

void NetControlBtn::Start() {
    OnConfigChange();
    if (Client* client = Client::Ins(); client && client->Config)
        client->Config->OnChange.push_back(ConfigListener{this, this});
}

void NetControlBtn::OnDestroy() {
    Client* client = Client::Ins();
    if (!client || !client->Config) return;
    auto& listeners = client->Config->OnChange;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [this](const std::function<void()>& listener) {
                                       const auto* mine = listener.target<ConfigListener>();
                                       return mine && mine->owner == this;
                                   }),
                    listeners.end());
}
