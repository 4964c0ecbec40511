/*
 * Runs the start-up and the update check of the menu layer. Start goes from language to text
 * tables to client; the rest waits for the client's callback, which opens the main menu and makes
 * the first update check. The check reports back through the listener methods, which move hasPatch
 * from 0 to 1 when a patch is found and to 2 when a check then passes, and that leads to the
 * restart.
 */
#include "screens/menu/ModMenu.h"

#include <memory>

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "engine/core/Debug.h"
#include "foundation/json/JObject.h"
#include "framework/localization/LString.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/Localization.h"
#include "framework/update/UpdateManager.h"
#include "screens/main/MainBoard.h"
#include "screens/menu/StartLanguage.h"
#include "ui/widgets/MenuLayer.h"
#include "ui/widgets/TimeUtil.h"

using framework::localization::LString;

void ModMenu::Awake() {
    UIMod<ModMenu>::Awake();
    ui::MenuLayer::Register(*this);
}

void ModMenu::Start() {
    const auto language = screens::StartLanguage();
    framework::localization::Localization::Init(language);
    engine::Debug::Log("Start-up: language " + std::string(framework::localization::LanguageName(language)));
    LString::Load_TrevokText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
    engine::Debug::Log("Start-up: text tables loaded");
    Client* client = Client::Create();
    engine::Debug::Log("Start-up: client created");
    if (goLoading) {
        // Shown before client->Init, whose callback hides it. The other way round, a callback that
        // came at once would leave the loading screen up.
        goLoading->SetActive(true);
        engine::Debug::Log("Start-up: loading shown");
    }
    framework::UpdateManager::Ins()->Init(client->Config->VersionCode, false);
    engine::Debug::Log("Start-up: updating off");
    // The callback may come after this object is gone, so it tests the Ref before using it.
    const engine::Ref<ModMenu> self(this);
    client->Init([self] {
        if (self) self->OnClientStarted();
    });
}

void ModMenu::OnClientStarted() {
    // The main menu opens before the loading screen goes, so there is no moment with neither.
    MainBoard::Show();
    engine::Debug::Log("Start-up: main menu shown");
    CheckUpdateIfNeed();
    if (goLoading) {
        goLoading->SetActive(false);
        engine::Debug::Log("Start-up: loading hidden");
    }
}

void ModMenu::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus && passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
    UIMod<ModMenu>::OnDestroy();
    framework::localization::LocalizedDict::UnLoad();
}

void ModMenu::CheckUpdateIfNeed() {
    // After a pass at 1000, a call at 11800 still returns and one at 11801 checks. Only a pass
    // moves the time, so after a failed check the next call may try again.
    if (ui::TimeUtil::Timestamp() - passUpdateTime <= kUpdateCheckInterval) return;
    Client* client = Client::Ins();
    if (!client) return;
    auto data = foundation::json::JObject::Make();
    data->Add("appId", client->Config->QuorvaAppID);
    data->Add("pkgType", client->Native ? client->Native->GetPkgType() : std::string());
    data->Add("udid", NativeModule::GetDeviceID());
    framework::UpdateManager::Ins()->CheckUpdate(client->Config->CheckUpdateURL, data, this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    if (Client* client = Client::Ins()) client->RestartGame();
    // Cleared so that a later pass doesn't restart the game again for the same patch.
    hasPatch = 0;
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = ui::TimeUtil::Timestamp();
    // A pass without a patch leaves 0, and RestartIfUpdate then does nothing.
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(std::string) { framework::UpdateManager::Ins()->GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(std::string info, float size) {
    std::string sizeText = std::to_string(size);
    // Trims the six decimals of to_string: "12.500000" becomes "12.5", and "3.000000" becomes "3."
    // and then "3". The point stops the trimming, so the zeros of "10" stay.
    sizeText.erase(sizeText.find_last_not_of('0') + 1);
    if (sizeText.back() == '.') sizeText.pop_back();
    engine::Debug::Log("Find patch: " + info + ", " + sizeText);
    // Set before the download starts, so a pass reported during that call already finds the 1.
    hasPatch = 1;
    framework::UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(std::string error) { engine::Debug::LogError("热更新出错: " + error); }
