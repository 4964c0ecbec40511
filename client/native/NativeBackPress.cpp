/*
 * Polls in Update and passes an Escape release on, or drops it while no bridge exists.
 */
#include "client/native/NativeBackPress.h"

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/input/Input.h"

void NativeBackPress::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->Quit();
}
