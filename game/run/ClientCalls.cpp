#include "game/run/ClientCalls.h"

#include "engine/core/Debug.h"

namespace Game {

void ClientCalls::CallShowTip(const std::string& text) {
    if (ShowTip) {
        ShowTip(text);
        return;
    }
    engine::Debug::Log("Tip: " + text);
}

std::string ClientCalls::CallLocalize(std::string_view key) { return Localize ? Localize(key) : std::string(key); }

void ClientCalls::CallVideoPlayStart() {
    if (VideoPlayStart) VideoPlayStart();
}

void ClientCalls::CallVideoPlayCancel() {
    if (VideoPlayCancel) VideoPlayCancel();
}

void ClientCalls::Reset() {
    ShowTip = nullptr;
    Localize = nullptr;
    VideoPlayStart = nullptr;
    VideoPlayCancel = nullptr;
}

}  // namespace Game
