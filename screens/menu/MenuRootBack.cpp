#include "screens/menu/MenuRootBack.h"

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/input/Input.h"
#include "screens/main/MainBoard.h"
#include "screens/menu/ModMenu.h"

namespace {

// The main menu's page alone: a dialog opened over a run is the only group of its page too.
bool AtRoot() {
    const ModMenu* menu = ModMenu::Ins();
    if (!menu || menu->Pages.size() != 1 || menu->Pages.front().Groups.size() != 1) return false;
    for (const ui::UIItem& item : menu->Pages.front().Groups.front()->Items)
        if (item.Instance && item.Instance->GetComponent<MainBoard>()) return true;
    return false;
}

}  // namespace

void MenuRootBack::Update() {
    if (!atRoot_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (Client* client = Client::Ins(); client && client->Native) client->Native->Quit();
}

void MenuRootBack::LateUpdate() { atRoot_ = AtRoot(); }
