#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "foundation/json/JObject.h"

// The client of the account service: register, log in by name or as the device's visitor, and
// bind a real name, by HTTPS form posts. The user name and password are kept enciphered in the
// stored preferences so that the next start logs in by itself. Main thread only.
//
//   OrlentLogin::SetAppID(config.TrevokAppID);
//   OrlentLogin::Login(name, password, [](const JObjectPtr& result) { if (result) ... });
class OrlentLogin {
public:
    using LoginCallback = std::function<void(const foundation::json::JObjectPtr& result)>;

    static constexpr const char* ORLENT_NAME = "trevok";
    static constexpr const char* ORLENT_APPID = "Orlent_AppID";
    static constexpr const char* ORLENT_VERSION = "1000000";
    static constexpr const char* ORLENT_USERNAME = "Orlent_Username";
    static constexpr const char* ORLENT_PASSWORD = "Orlent_Password";
    static constexpr const char* ORLENT_USERAGREE = "Orlent_UserAgree";
    static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

    // Settings: the service's address (its API and web pages) and the web user centre's.
    static inline std::string ServiceURL = "https://account.brickfield.invalid";
    static inline std::string UserCenterURL = "https://usercenter.brickfield.invalid";

    static inline std::string AppID;
    static inline std::string OpenID;  // of the logged-in account; empty until a log-in
    static inline std::string Token;   // the account's session token; empty until a log-in
    static inline bool isBindCard = false;

    [[nodiscard]] static std::string TERMS_URL();
    [[nodiscard]] static std::string PRIVACY_URL();

    // Stored in the encrypted preferences.
    [[nodiscard]] static std::string Username();
    static void SetUsername(const std::string& value);
    [[nodiscard]] static std::string Password();
    static void SetPassword(const std::string& value);
    [[nodiscard]] static bool UserAgree();
    static void SetUserAgree(bool value);

    static void SetAppID(const std::string& appID) { AppID = appID; }

    // The busy indicator shown by Register, QuickLogin and BindCard is hidden by the caller's
    // callback (Register, QuickLogin) or here (BindCard).
    static void Register(const std::string& username, const std::string& password, LoginCallback cb);
    static void Login(const std::string& username, const std::string& password, LoginCallback cb);
    static void QuickLogin(LoginCallback cb);
    // Logs in with the stored credentials; none at once when either is empty.
    static void AutoLogin(LoginCallback cb);
    // A log-in answer: the login result, or none after a toast of what went wrong.
    [[nodiscard]] static foundation::json::JObjectPtr RequestCallback(const std::optional<std::string>& error,
                                                                      const engine::HttpRequest& reply);
    static void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool bound)> cb);

    // The web user centre, as a QR code in TV mode, else in the system browser.
    static void OpenUserCenter();
    // Its address: the account's data as JSON, percent-encoded into the query.
    [[nodiscard]] static std::string UserCenterAddress();
    [[nodiscard]] static std::string UserAgreement() { return TERMS_URL(); }
    [[nodiscard]] static std::string FindPassword();

private:
    static void Post(const std::string& path, const std::vector<engine::HttpFormField>& form, LoginCallback cb);
    // A post of a user name and password (registration or log-in), logged without the password.
    static void PostAccount(const char* action, const std::string& path, const std::string& username,
                            const std::string& password, LoginCallback cb);
};
