#include "game/core/ClientCalls.h"

#include "client/Client.h"
#include "engine/core/Debug.h"

namespace Game {
namespace {

// A module is reachable only through a live client root.
template <class Function>
const Function* Live(const Function& entry) {
    return Client::Ins() && entry ? &entry : nullptr;
}

}  // namespace

bool ClientCalls::CallIsVideoReady(std::string_view placement) {
    const auto* call = Live(IsVideoReady);
    return call && (*call)(placement);
}

void ClientCalls::CallShowVideo(std::string_view placement, AdReply onStart, AdReply onFinish) {
    if (const auto* call = Live(ShowVideo)) {
        (*call)(placement, std::move(onStart), std::move(onFinish));
        return;
    }
    engine::Debug::LogWarning("[AdModule]: no advert module; the video is not shown");
}

bool ClientCalls::CallSetChannelAdCount(std::string_view placement) {
    const auto* call = Live(SetChannelAdCount);
    return call && (*call)(placement);
}

void ClientCalls::CallShowInter(std::string_view placement, AdReply onStart, AdReply onFinish) {
    if (const auto* call = Live(ShowInter)) {
        (*call)(placement, std::move(onStart), std::move(onFinish));
        return;
    }
    engine::Debug::LogWarning("[AdModule]: no advert module; the interstitial is not shown");
}

void ClientCalls::CallStatEvent(std::string_view name, const std::map<std::string, std::string>& params) {
    if (const auto* call = Live(StatEvent)) {
        (*call)(name, params);
        return;
    }
    std::string line = "Stat " + std::string(name);
    for (const auto& [key, value] : params) line += " " + key + "=" + value;
    engine::Debug::Log(line);
}

void ClientCalls::CallShowTip(const std::string& text) {
    if (ShowTip) {
        ShowTip(text);
        return;
    }
    engine::Debug::Log("Tip: " + text);
}

bool ClientCalls::IsPassFirstPlayer() { return IsPassFirstPlayerFlag ? IsPassFirstPlayerFlag() : true; }

bool ClientCalls::IsSuperFocus() { return IsSuperFocusFlag ? IsSuperFocusFlag() : false; }

void ClientCalls::Reset() {
    IsVideoReady = nullptr;
    ShowVideo = nullptr;
    SetChannelAdCount = nullptr;
    ShowInter = nullptr;
    StatEvent = nullptr;
    ShowTip = nullptr;
    IsPassFirstPlayerFlag = nullptr;
    IsSuperFocusFlag = nullptr;
}

}  // namespace Game
