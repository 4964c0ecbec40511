/*
 * Forwards each call to its static callback when one is set; without one, a toast goes to the log
 * and the video calls do nothing.
 */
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

void ClientCalls::CallVideoPlayStart() {
    if (VideoPlayStart) VideoPlayStart();
}

void ClientCalls::CallVideoPlayCancel() {
    if (VideoPlayCancel) VideoPlayCancel();
}

void ClientCalls::Reset() {
    ShowTip = nullptr;
    VideoPlayStart = nullptr;
    VideoPlayCancel = nullptr;
}

}  // namespace Game
