#include "app/ClientStart.h"

#include <string>

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/core/Debug.h"
#include "game/run/ClientCalls.h"

namespace app {
namespace {

NativeModule* Bridge() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

}  // namespace

// The rewarded-video seams of the game, served by the host bridge (the advert module replaces
// this; interstitials wait for its per-placement counters).
void RouteAdvertsToTheBridge() {
    using Game::ClientCalls;
    ClientCalls::IsVideoReady = [](std::string_view placement) {
        NativeModule* bridge = Bridge();
        return bridge && bridge->IsVideoAdsReady(std::string(placement));
    };
    ClientCalls::ShowVideo = [](std::string_view placement, Game::AdReply onStart, Game::AdReply onFinish) {
        if (NativeModule* bridge = Bridge()) bridge->ShowVideoAds(std::string(placement), onStart, onFinish);
    };
}

void StartClient() {
    Client::Create()->Init([] { engine::Debug::Log("Client: the services have started"); });
}

}  // namespace app
