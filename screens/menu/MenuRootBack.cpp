/*
 * Asks the host to quit on Escape if the previous LateUpdate found the menu stack down to a single
 * page with a single group.
 */
#include "screens/menu/MenuRootBack.h"

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/input/Input.h"
#include "screens/menu/ModMenu.h"

namespace {

bool AtRoot() {
    const ModMenu* menu = ModMenu::Ins();
    return menu && menu->Pages.size() == 1 && menu->Pages.front().Groups.size() == 1;
}

}  // namespace

void MenuRootBack::Update() {
    if (!atRoot_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Without a client or its native module the press does nothing.
    if (Client* client = Client::Ins(); client && client->Native) client->Native->Quit();
}

void MenuRootBack::LateUpdate() { atRoot_ = AtRoot(); }
