#pragma once

#include <functional>

#include "client/BaseModule.h"
#include "foundation/json/JObject.h"

// The account login module: decides at start whether the account service is used (the
// configuration's "UseTrevok", or a user name stored from an earlier log-in) and then logs in
// with the stored credentials before the next module starts. Log-in, log-out and the user centre
// go to the account service or to the host.
class LoginModule final : public BaseModule {
public:
    using LoginCallback = std::function<void(const foundation::json::JObjectPtr& result)>;

    void Init(std::function<void()> cb) override;
    void Ready() override {}
    void Destroy() override {}

    // The account screen's log-in page with the account service, else the host's log-in.
    void Login(bool isAuto, LoginCallback cb);
    void Logout();
    void DoLogout() {}
    void OpenUserCenter();

    // The login result: the host's, replaced by the automatic log-in's.
    foundation::json::JObjectPtr LoginData;
};
