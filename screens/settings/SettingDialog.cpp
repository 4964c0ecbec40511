/*
 * Runs the settings dialog: the sound switch, the redemption of codes and the feedback page. Awake
 * ties the buttons to their handlers, and each showing refreshes the sound icons from the audio
 * manager, which holds the sound state; the dialog keeps no copy. A redemption is answered later
 * through a callback, and redeeming_ blocks a second request until then.
 */
#include "screens/settings/SettingDialog.h"

#include "client/Client.h"
#include "client/account/OrlentUI.h"
#include "client/analytics/StatEvent.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "framework/gamecenter/QuorvaCenter.h"
#include "framework/gamecenter/QuorvaConfig.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/run/Utils.h"
#include "ui/audio/AudioManager.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/CommonTip.h"

using foundation::json::JObject;
using foundation::json::JObjectPtr;

namespace {

// The argument is a pointer to a member and picks the player to return. Without an audio manager
// the result is null, which Flip and Refresh both accept.
ui::AudioPlayer* Channel(engine::Ref<ui::AudioPlayer> ui::AudioManager::*channel) {
    ui::AudioManager* audio = ui::AudioManager::Ins();
    return audio ? (audio->*channel).Get() : nullptr;
}

void Flip(ui::AudioPlayer* channel) {
    // Switches between silent and full and doesn't remember the level: 0.4 goes to 0, and the next
    // flip gives 1.
    if (channel) channel->SetVol(channel->Vol() > 0 ? 0 : 1);
}

// The diamonds of a redemption: "amount" of the result's first element.
int RedeemedAmount(const foundation::json::JTokenPtr& result) {
    // A result of [{"amount": 50}] gives 50; a null result, one that isn't an array or an empty
    // array gives 0, which the caller treats as nothing to credit.
    if (!result || !result->IsArray() || result->Count() == 0) return 0;
    return (*(*result)[0])["amount"]->OptInt(0);
}

}  // namespace

void SettingDialog::Show() {
    // The dimming background and the dialog are opened together as one path list, with the dialog
    // last so that it lies on top.
    if (ui::UIModBase* layer = screen_kit::MenuLayer()) layer->Overlay({"UI/AlphaBG", kPath}, {});
    else engine::Debug::LogError("SettingDialog: there is no menu layer to open the dialog on");
}

void SettingDialog::Awake() {
    const engine::Ref<SettingDialog> self = this;
    const auto wire = [&self](const engine::Ref<engine::Button>& button, void (SettingDialog::*handler)()) {
        // A button that isn't set is skipped. The listener outlives this call, so it copies the
        // Ref and the handler, and a click after the dialog is gone does nothing.
        if (button) button->AddClickListener([self, handler] {
            if (SettingDialog* dialog = self.Get()) (dialog->*handler)();
        });
    };
    wire(soundBtn, &SettingDialog::OnSoundClick);
    wire(cdkBtn, &SettingDialog::OnCDKBtnClick);
    wire(feedBackBtn, &SettingDialog::OnFeedBackBtnClick);
}

void SettingDialog::OnUIShow(const ui::ShowArgs& args) {
    ui::UIBehaviour::OnUIShow(args);
    Refresh();
}

void SettingDialog::Refresh() {
    const ui::AudioPlayer* sfx = Channel(&ui::AudioManager::SfxPlayer);
    // The effects channel alone decides the icon, and without a player the sound counts as off.
    const bool on = sfx && sfx->Vol() > 0;
    if (soundOnObj) soundOnObj->SetActive(on);
    if (soundOffObj) soundOffObj->SetActive(!on);
    // Sent on every refresh, so opening the dialog reports the state as well as a tap on the
    // switch.
    StatEvent::设置界面.Trigger({{on ? "声音On" : "声音Off", 1}});
}

void SettingDialog::OnSoundClick() {
    Flip(Channel(&ui::AudioManager::SfxPlayer));
    Flip(Channel(&ui::AudioManager::MusicPlayer));
    // Last, because it reads the volume that was just set.
    Refresh();
}

// The keys are there even without a config; their values are then empty strings, except for the
// code.
JObjectPtr SettingDialog::getParam(const std::string& code) {
    const VyPlugin::QuorvaConfig* config = VyPlugin::QuorvaCenter::AppConfig();
    JObjectPtr param = JObject::Make();
    param->Add("appId", config ? config->AppID() : std::string());
    param->Add("uid", config ? config->UDID() : std::string());
    param->Add("pkgType", config ? config->PkgType() : std::string());
    param->Add("code", code);
    return param;
}

// The code itself never goes to analytics. The answer is credited also when the dialog has closed
// meanwhile: the service has used the code up.
void SettingDialog::OnCDKBtnClick() {
    using framework::localization::LocalizedUtil;
    using framework::localization::LString;
    if (redeeming_) return;
    const std::string code = cdkText ? cdkText->text() : std::string();
    // Tested before redeeming_ is set, so the player can type a code and try again at once.
    if (code.empty()) {
        ui::CommonTip::Show(LocalizedUtil::T(LString::UI_SETTINGDIALOG_ONCDKBTNCLICK));
        return;
    }
    StatEvent::设置界面.Trigger({{"兑换码", 1}});
    // Set before the request goes out, so an answer that came at once would clear it and not be
    // overwritten.
    redeeming_ = true;
    const engine::Ref<SettingDialog> self = this;
    VyPlugin::QuorvaCenter::RequestAPI(
        "Client.UseRedeemCode", getParam(code),
        [self](const std::optional<std::string>& netErr, const std::optional<std::string>& err,
               const foundation::json::JTokenPtr& ret) {
            // Only the flag needs the dialog; the tips and the credit below use none of its
            // members.
            if (SettingDialog* dialog = self.Get()) dialog->redeeming_ = false;
            // A network error comes first, then the service's own error, and the result is read
            // only when there is neither. An amount of 0 ends without a tip or a credit.
            if (netErr) {
                ui::CommonTip::Show(*netErr);
            } else if (err) {
                ui::CommonTip::Show(*err);
            } else if (const int amount = RedeemedAmount(ret); amount > 0) {
                Game::Utils::AddDiamond(amount, engine::Vector3{});
            }
        });
}

void SettingDialog::OnFeedBackBtnClick() {
    StatEvent::设置界面.Trigger({{"反馈按钮", 1}});
    const Client* client = Client::Ins();
    // The page opens even without a client or its config, with an empty id.
    OrlentUI::Show(client && client->Config ? client->Config->TrevokAppID : std::string(), nullptr, OrlentUIType::About,
                   nullptr);
}
