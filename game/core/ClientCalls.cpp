#include "game/core/ClientCalls.h"

#include "client/Client.h"
#include "client/iap/IAPModule.h"
#include "engine/core/Debug.h"

namespace Game {

void ClientCalls::CallShowTip(const std::string& text) {
    if (ShowTip) {
        ShowTip(text);
        return;
    }
    engine::Debug::Log("Tip: " + text);
}

namespace {

const IAPModule* Purchases() {
    const Client* client = Client::Ins();
    return client ? client->IAP : nullptr;
}

}  // namespace

bool ClientCalls::IsPassFirstPlayer() {
    const IAPModule* iap = Purchases();
    return iap ? iap->isPassFirstPlayer : true;
}

bool ClientCalls::IsSuperFocus() {
    const IAPModule* iap = Purchases();
    return iap && iap->isSuperFocus;
}

void ClientCalls::Reset() {
    ShowTip = nullptr;
}

}  // namespace Game
