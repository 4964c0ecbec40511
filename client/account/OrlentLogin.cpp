#include "client/account/OrlentLogin.h"

#include <utility>

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "client/ownads/QRCodeDialog.h"
#include "engine/core/Debug.h"
#include "engine/device/SystemBrowser.h"
#include "foundation/security/EncryptedPrefs.h"
#include "framework/http/HttpManager.h"
#include "framework/localization/LocalizedUtil.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::EncryptedPrefs;
using framework::localization::LocalizedUtil;

bool Verbose() {
    Client* client = Client::Ins();
    return client && client->Config && client->Config->Log;
}

void LogVerbose(const std::string& line) {
    if (Verbose()) engine::Debug::Log(line);
}

bool TVMode() {
    Client* client = Client::Ins();
    return client && client->Config && client->Config->TVMode;
}

// Every byte outside the unreserved characters as %XX.
std::string PercentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The reply's "code" and "msg", never its data (which carries the credentials).
std::string Summary(const JObject& reply) {
    return std::to_string(reply.OptMemberInt("code", -1)) + " " + reply.OptMemberString("msg", "");
}

}  // namespace

std::string OrlentLogin::TERMS_URL() { return ServiceURL + "/ucenter/user/license.html"; }
std::string OrlentLogin::PRIVACY_URL() { return ServiceURL + "/ucenter/user/privacy.html"; }
std::string OrlentLogin::FindPassword() { return ServiceURL + "/ucenter/user/reset_password.html"; }

std::string OrlentLogin::Username() { return EncryptedPrefs::GetString(ORLENT_USERNAME, ""); }
void OrlentLogin::SetUsername(const std::string& value) { EncryptedPrefs::SetString(ORLENT_USERNAME, value); }
std::string OrlentLogin::Password() { return EncryptedPrefs::GetString(ORLENT_PASSWORD, ""); }
void OrlentLogin::SetPassword(const std::string& value) { EncryptedPrefs::SetString(ORLENT_PASSWORD, value); }
bool OrlentLogin::UserAgree() { return EncryptedPrefs::GetBool(ORLENT_USERAGREE, false); }
void OrlentLogin::SetUserAgree(bool value) { EncryptedPrefs::SetBool(ORLENT_USERAGREE, value); }

void OrlentLogin::Post(const std::string& path, const std::vector<engine::HttpFormField>& form, LoginCallback cb) {
    framework::HttpManager::SimplePost(ServiceURL + path, form,
                                       [cb = std::move(cb)](const std::optional<std::string>& error,
                                                            const engine::HttpRequest& www) {
                                           JObjectPtr result = RequestCallback(error, www);
                                           if (cb) cb(result);
                                       });
}

void OrlentLogin::PostAccount(const char* action, const std::string& path, const std::string& username,
                              const std::string& password, LoginCallback cb) {
    const std::string device = NativeModule::GetDeviceID();
    LogVerbose(std::string("[Orlent] ") + action + ": AppID=" + AppID + " Device=" + device +
               " Version=" + ORLENT_VERSION + " Username=" + username);
    Post(path,
         {{"username", username}, {"pwd", password}, {"appid", AppID}, {"device", device}, {"version", ORLENT_VERSION}},
         std::move(cb));
}

void OrlentLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
    ui::WaitTip::Show();
    PostAccount("Register", "/ucenter/user/register_with_username", username, password, std::move(cb));
}

void OrlentLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
    PostAccount("Login", "/ucenter/user/login_with_username", username, password, std::move(cb));
}

void OrlentLogin::QuickLogin(LoginCallback cb) {
    ui::WaitTip::Show();
    const std::string device = NativeModule::GetDeviceID();
    LogVerbose("[Orlent] QuickLogin: AppID=" + AppID + " Device=" + device + " Version=" + ORLENT_VERSION);
    Post("/ucenter/user/login_with_visitor", {{"appid", AppID}, {"device", device}, {"version", ORLENT_VERSION}},
         std::move(cb));
}

void OrlentLogin::AutoLogin(LoginCallback cb) {
    const std::string username = Username();
    const std::string password = Password();
    if (username.empty() || password.empty()) {
        if (cb) cb(nullptr);
        return;
    }
    Login(username, password, std::move(cb));
}

JObjectPtr OrlentLogin::RequestCallback(const std::optional<std::string>& error, const engine::HttpRequest& reply) {
    if (error && !error->empty()) {
        LogVerbose("[Orlent] RequestCallback: " + *error);
        ui::CommonTip::Show(LocalizedUtil::T("GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1"));
        return nullptr;
    }
    const JObjectPtr answer = JObject::OptParse(reply.text());
    LogVerbose("[Orlent] OnLogin: " + Summary(*answer));
    if (answer->OptMemberInt("code", -1) != 0) {
        const std::string msg = answer->OptMemberString("msg", "");
        ui::CommonTip::Show(msg.empty() ? LocalizedUtil::T("GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK") : msg);
        return nullptr;
    }
    const JObjectPtr data = (*answer)["data"]->OptObject(JObject::Make());
    SetUsername(data->OptMemberString("username", Username()));
    SetPassword(data->OptMemberString("password", Password()));
    OpenID = data->OptMemberString("open_id", "");
    Token = data->OptMemberString("token", "");
    isBindCard = data->OptMemberBool("id_card", false);

    auto result = JObject::Make();
    result->Add("type", std::string(ORLENT_NAME));
    result->Add("appid", AppID);
    result->Add("openid", OpenID);
    result->Add("token", Token);
    return result;
}

void OrlentLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
    ui::WaitTip::Show();
    LogVerbose("[Orlent] BindCard");
    framework::HttpManager::SimplePost(
        ServiceURL + "/ucenter/user/bind_card", {{"cardname", cardName}, {"cardid", cardID}, {"token", Token}},
        [cb = std::move(cb)](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            ui::WaitTip::Hide();
            isBindCard = false;
            if (!error) {
                const JObjectPtr answer = JObject::OptParse(www.text());
                LogVerbose("[Orlent] BindCard: " + Summary(*answer));
                isBindCard = answer->OptMemberInt("code", -1) == 0;
                if (!isBindCard) {
                    const std::string msg = answer->OptMemberString("msg", "");
                    ui::CommonTip::Show(msg.empty() ? "实名认证失败" : msg);
                }
            } else {
                LogVerbose("[Orlent] BindCard Error: " + *error);
                ui::CommonTip::Show(*error);
            }
            if (cb) cb(isBindCard);
        });
}

std::string OrlentLogin::UserCenterAddress() {
    auto data = JObject::Make();
    data->Add("appid", AppID);
    data->Add("device", NativeModule::GetDeviceID());
    data->Add("openid", OpenID);
    data->Add("token", Token);
    data->Add("username", Username());
    data->Add("redirect", false);
    return UserCenterURL + "/user/my.html?data=" + PercentEncode(data->ToString());
}

void OrlentLogin::OpenUserCenter() {
    const std::string address = UserCenterAddress();
    LogVerbose("[Orlent] OpenUserCenter");
    if (TVMode())
        QRCodeDialog::Show(address);
    else
        engine::SystemBrowser::OpenUrl(address);
}
