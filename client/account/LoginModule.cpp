#include "client/account/LoginModule.h"

#include <string>
#include <utility>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/account/OrlentLogin.h"
#include "client/account/OrlentUI.h"
#include "client/account/OrlentUIType.h"
#include "client/native/NativeModule.h"

using foundation::json::JObject;
using foundation::json::JObjectPtr;

void LoginModule::Init(std::function<void()> cb) {
    Client* client = Client::Ins();
    client->Native->RegisterEvent(std::string(Defines::LogoutEvent), [this](const JObjectPtr&) { DoLogout(); });
    ClientConfig& config = *client->Config;
    if (!config.UseTrevok) config.UseTrevok = !OrlentLogin::Username().empty();
    if (!config.UseTrevok) {
        if (cb) cb();
        return;
    }
    OrlentLogin::SetAppID(config.TrevokAppID);
    OrlentLogin::AutoLogin([this, cb = std::move(cb)](const JObjectPtr& result) {
        LoginData = result;
        if (cb) cb();
        if (result && !OrlentLogin::isBindCard)
            OrlentUI::Show(OrlentLogin::AppID, nullptr, OrlentUIType::BindCard, nullptr);
    });
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
    Client* client = Client::Ins();
    if (client->Config->UseTrevok) {
        OrlentUI::Show(client->Config->TrevokAppID, std::move(cb), OrlentUIType::Login, nullptr);
        return;
    }
    auto ext = JObject::Make();
    ext->Add("autoVisitor", isAuto);
    ext->Add("deviceid", NativeModule::GetDeviceID());
    client->Native->Login(ext, std::move(cb));
}

void LoginModule::Logout() { Client::Ins()->Native->Logout(); }

void LoginModule::OpenUserCenter() {
    Client* client = Client::Ins();
    if (!client->Config->UseTrevok) {
        client->Native->OpenUserCenter();
        return;
    }
    OrlentLogin::SetAppID(client->Config->TrevokAppID);
    OrlentLogin::OpenUserCenter();
}
