/*
 * Runs the account screen from its opening to one answer for whoever opened it. Show overlays it
 * on the menu layer and the arguments arrive in OnUIShowArgs, which resets the visit and fills the
 * pages. The button handlers check the input, show the busy indicator and send through
 * OrlentLogin; log-in, registration and visitor log-in all come back through Answer to
 * ReqCallback, which keeps the result in loginData and either closes the screen or moves on to
 * real-name binding. Callbacks hold a Ref to the screen and test it, because a reply can arrive
 * after the screen is gone.
 */
#include "client/account/OrlentUI.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "client/Client.h"
#include "client/account/AccountPatterns.h"
#include "client/account/OrlentLogin.h"
#include "client/native/NativeModule.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/device/SystemBrowser.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace {

using foundation::json::JObjectPtr;
using framework::localization::LocalizedUtil;

// Borrowed from the client and null while there is no client or configuration, so callers test it
// and fetch it anew instead of keeping it.
const ClientConfig* Config() {
    Client* client = Client::Ins();
    return client ? client->Config.get() : nullptr;
}

// Matches a part of the type name, case-sensitively: "mygoogle2" counts, "Google" does not. With
// no configuration the name is empty and the answer is false.
bool IsBaseOrGoogle() {
    const ClientConfig* config = Config();
    const std::string type = config ? config->TypeName : "";
    return type.find("base") != std::string::npos || type.find("google") != std::string::npos;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void OpenWebView(const std::string& url) {
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->OpenNativeView(url);
}

std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

int CurrentYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 125 gives 2025.
    return local.tm_year + 1900;
}

}  // namespace

void OrlentUI::Show(const std::string& trevokAppID, LoginCallback onLogin, OrlentUIType type, ShownCallback onCallBack) {
    OrlentLogin::SetAppID(trevokAppID);
    ui::UIModBase* layer = screen_kit::MenuLayer();
    // Neither callback runs on this path; the app ID is already set by then.
    if (!layer) {
        engine::Debug::LogError("OrlentUI: there is no menu layer to open the account screen on");
        return;
    }
    // The values must keep the order and types of the parameters of OnUIShowArgs, to which
    // ReceiveShowArgs passes them on.
    layer->Overlay({ITEM_NAME}, {trevokAppID, std::move(onLogin), type, std::move(onCallBack)});
}

void OrlentUI::Wire(const engine::Ref<engine::Button>& button, void (OrlentUI::*handler)()) {
    if (!button) return;
    engine::Ref<OrlentUI> self = this;
    button->AddClickListener([self, handler] {
        // The Ref is tested at click time, as the listener does not keep the screen alive by
        // itself.
        if (OrlentUI* screen = self.Get()) (screen->*handler)();
    });
}

void OrlentUI::Awake() {
    Wire(btnLogin, &OrlentUI::DoLogin);
    Wire(btnToRegister, &OrlentUI::ShowRegister);
    Wire(btnQuickLogin, &OrlentUI::DoQuickLogin);
    Wire(btnFindPassword, &OrlentUI::DoFindPassword);
    Wire(btnRegister, &OrlentUI::DoRegister);
    Wire(btnBackToLogin, &OrlentUI::ShowLogin);
    Wire(btnBindCard, &OrlentUI::DoBindCard);
    Wire(btnResetBack, &OrlentUI::ShowLogin);
    Wire(btnTerms, &OrlentUI::DoTerms);
    Wire(btnPrivacy, &OrlentUI::DoPrivacy);
    Wire(btnFeedBack, &OrlentUI::DoFeedBack);
    Wire(btnClose, &OrlentUI::DoClose);
}

void OrlentUI::ReceiveShowArgs(const ui::ShowArgs& args) { ui::CallShowArgs(*this, &OrlentUI::OnUIShowArgs, args); }

void OrlentUI::OnUIShowArgs(std::string /*trevokAppID*/, LoginCallback onLogin, OrlentUIType type,
                            ShownCallback callback) {
    OnLogin = std::move(onLogin);
    // Without this, closing the new visit would hand over the log-in result of the previous one.
    loginData = nullptr;
    uiType = type;
    // Runs before SetData, so a uiType changed by the callback still picks the first page, while
    // texts that SetData writes are overwritten. A feedback button hidden here stays hidden, as
    // SetData does not touch it.
    if (callback) callback(this);
    SetData();
}

void OrlentUI::OnUIClose() {
    CallOnLogin(nullptr);
    if (inpCardID) inpCardID->SetText("");
}

void OrlentUI::CallOnLogin(const JObjectPtr& result) {
    // Emptied before the call, so a callback that closes or reopens the screen cannot be called
    // twice or have its successor wiped. The explicit null is needed because a moved-from
    // std::function has no specified content.
    auto once = std::move(OnLogin);
    OnLogin = nullptr;
    if (once) once(result);
}

void OrlentUI::SetData() {
    for (const auto* page : {&goLogin, &goRegister, &goFindPassword, &goAbout}) SetActive(*page, false);
    const ClientConfig* config = Config();
    // Password reset is offered only where the configuration supports QR codes and the type is
    // neither base nor google; a missing configuration hides it too.
    SetActive(goFindPasswordButton, config && config->SupportQRCode && !IsBaseOrGoogle());
    const bool tv = config && config->TVMode;
    if (txtTip) {
        txtTip->sceneObject()->SetActive(tv);
        txtTip->SetText(OrlentLogin::LoginTip);
    }
    // Each language other than zh gets the English captions.
    const bool chinese = framework::localization::Localization::Language() == framework::localization::LanguageEnum::zh;
    for (const auto& cn : goCNs) SetActive(cn, chinese);
    for (const auto& en : goENs) SetActive(en, !chinese);
    username = OrlentLogin::Username();
    password = OrlentLogin::Password();
    if (inpLoginUserName) inpLoginUserName->SetText(username);
    if (inpLoginPassword) inpLoginPassword->SetText(password);
    if (txtVersion)
        txtVersion->SetText("v" + (config ? config->Version : std::string()) + "\n<size=25>© " +
                            std::to_string(CurrentYear()) + " Brickfield. All rights reserved.</size>");
    ShowUI(uiType);
}

// Leaves at most one page active; UserAgreement matches none of them. Both ticks go back to the
// stored agreement, which ReqCallback writes only after a successful request, so a tick made on
// the log-in page is lost when the player moves to registration first.
void OrlentUI::ShowUI(OrlentUIType type) {
    const bool agreed = OrlentLogin::UserAgree();
    if (togLoginCheck) togLoginCheck->SetIsOn(agreed, false);
    if (togRegiserCheck) togRegiserCheck->SetIsOn(agreed, false);
    SetActive(goLogin, type == OrlentUIType::Login);
    SetActive(goRegister, type == OrlentUIType::Register);
    SetActive(goFindPassword, type == OrlentUIType::FindPassword);
    SetActive(goBindCard, type == OrlentUIType::BindCard);
    SetActive(goAbout, type == OrlentUIType::About);
}

void OrlentUI::ShowRegister() {
    ShowUI(OrlentUIType::Register);
    SetActive(goArgeementTip, !IsBaseOrGoogle());
}

void OrlentUI::ShowFindPassword() {
    ShowUI(OrlentUIType::FindPassword);
    if (imgQRCode) imgQRCode->SetTexture(screen_kit::QrTexture(OrlentLogin::FindPassword()));
}

OrlentUI::LoginCallback OrlentUI::Answer() {
    engine::Ref<OrlentUI> self = this;
    // Both branches hide the busy indicator that the sending handler has shown; otherwise it would
    // stay up after the screen closed.
    return [self](const JObjectPtr& data) {
        if (self)
            self->ReqCallback(data);
        else
            ui::WaitTip::Hide();
    };
}

bool OrlentUI::LoginConsent() {
    // A missing toggle counts as not agreed.
    if (togLoginCheck && togLoginCheck->isOn()) return true;
    ui::CommonTip::Show(LocalizedUtil::T("UI_ORLENTUI_DOCHECK"));
    return false;
}

void OrlentUI::DoLogin() {
    if (!LoginConsent()) return;
    username = TextOf(inpLoginUserName);
    password = TextOf(inpLoginPassword);
    // Only emptiness is checked here; the patterns apply to new accounts in DoRegister. When both
    // fields are empty the message is about the user name.
    if (username.empty() || password.empty()) {
        ui::CommonTip::Show(LocalizedUtil::T(username.empty() ? "UI_ORLENTUI_DOLOGIN" : "UI_ORLENTUI_DOLOGIN_1"));
        ShowUI(OrlentUIType::Login);
        return;
    }
    ui::WaitTip::Show();
    OrlentLogin::Login(username, password, Answer());
}

void OrlentUI::DoRegister() {
    const std::string name = TextOf(inpRegisterUserName);
    const std::string pwd = TextOf(inpRegisterPassword);
    const std::string check = TextOf(inpRegisterCheck);
    // Only the first problem is reported: the agreement, then empty fields from top to bottom,
    // then the patterns, and last the repeated password. An empty name with two different
    // passwords therefore asks for the name.
    const char* problem = nullptr;
    if (!togRegiserCheck || !togRegiserCheck->isOn())
        problem = "UI_ORLENTUI_DOCHECK";
    else if (name.empty())
        problem = "UI_ORLENTUI_DOLOGIN";
    else if (pwd.empty())
        problem = "UI_ORLENTUI_DOLOGIN_1";
    else if (check.empty())
        problem = "UI_ORLENTUI_DOREGISTER";
    else if (!account_patterns::IsUserName(name))
        problem = "UI_ORLENTUI_DOREGISTER_1";
    else if (!account_patterns::IsPassword(pwd))
        problem = "UI_ORLENTUI_DOREGISTER_2";
    else if (check != pwd)
        problem = "UI_ORLENTUI_DOREGISTER_3";
    if (problem) {
        ui::CommonTip::Show(LocalizedUtil::T(problem));
        return;
    }
    ui::WaitTip::Show();
    OrlentLogin::Register(name, pwd, Answer());
}

void OrlentUI::DoQuickLogin() {
    if (!LoginConsent()) return;
    ui::WaitTip::Show();
    OrlentLogin::QuickLogin(Answer());
}

void OrlentUI::ReqCallback(const JObjectPtr& data) {
    // Comes before the test for none, since a failed request has to hide the indicator as well.
    ui::WaitTip::Hide();
    if (!data) return;
    // Only a request sent with the agreement ticked gets here.
    OrlentLogin::SetUserAgree(true);
    // Stored before the branch because DoClose delivers it. A player who closes the binding page
    // without submitting still reports this log-in to the opener.
    loginData = data;
    if (OrlentLogin::isBindCard)
        DoClose();
    else
        ShowUI(OrlentUIType::BindCard);
}

void OrlentUI::DoBindCard() {
    const std::string name = TextOf(inpCardName);
    const std::string number = TextOf(inpCardID);
    const char* problem = nullptr;
    if (name.empty())
        problem = "请输入姓名";
    else if (!account_patterns::IsLegalName(name))
        problem = "您输入的姓名不正确";
    else if (number.empty())
        problem = "请输入身份证号";
    else if (!account_patterns::IsCardNumber(number))
        problem = "您输入的身份证号不正确";
    if (problem) {
        ui::CommonTip::Show(problem);
        return;
    }
    engine::Ref<OrlentUI> self = this;
    // Shows no busy indicator of its own, as BindCard both shows and hides it. A failed binding
    // leaves the page open for another try.
    OrlentLogin::BindCard(name, number, [self](bool bound) {
        if (!bound || !self) return;
        ui::CommonTip::Show("实名注册成功");
        self->DoClose();
    });
}

void OrlentUI::DoFindPassword() {
    const ClientConfig* config = Config();
    if (config && config->TVMode)
        ShowFindPassword();
    else
        engine::SystemBrowser::OpenUrl(OrlentLogin::FindPassword());
}

void OrlentUI::DoFeedBack() {
    const ClientConfig* config = Config();
    OpenWebView(config ? config->FeedbackURL : std::string());
}

void OrlentUI::DoTerms() { OpenWebView(OrlentLogin::TERMS_URL()); }

void OrlentUI::DoPrivacy() { OpenWebView(OrlentLogin::PRIVACY_URL()); }

void OrlentUI::DoClose() {
    // Must come before the screen is taken down: OnUIClose reports none if the callback is still
    // waiting. Without a log-in loginData is null, so the opener gets none here as well.
    CallOnLogin(loginData);
    screen_kit::BackOnMenu();
}

void OrlentUI::HideFeedBackBtn() { SetActive(goFeedBackBtn, false); }
