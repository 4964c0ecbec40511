#include "game/core/ClientCalls.h"

#include "engine/core/Debug.h"

namespace Game {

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
    ShowTip = nullptr;
    IsPassFirstPlayerFlag = nullptr;
    IsSuperFocusFlag = nullptr;
}

}  // namespace Game
