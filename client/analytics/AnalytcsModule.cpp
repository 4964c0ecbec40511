/*
 * Connects the game to two receivers: the game-center client, which is given the application's
 * identity, account and service address, and the host, which is given the analytics events. Init
 * sets the configuration listener and the address before it starts the game-center client, so
 * neither can come too late for that start. From then on the service's configuration flows through
 * the listener into the client configuration, until Destroy removes the listener.
 */
#include "client/analytics/AnalytcsModule.h"

#include <type_traits>
#include <variant>

#include "client/Client.h"
#include "framework/gamecenter/QuorvaCenter.h"

namespace {

using VyPlugin::QuorvaCenter;

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

// The service's address from the client configuration, when one is set there.
void TakeServiceAddress() {
    Client* client = Client::Ins();
    if (!client || !client->Config) return;
    const auto address = (*client->Config)[AnalytcsModule::ServiceAddressKey];
    // A missing key gives a token that is not a string, so SetBaseURL is skipped then, as it is
    // for an empty text, and QuorvaCenter keeps the address it has.
    if (address->IsString() && !address->AsString().empty()) QuorvaCenter::SetBaseURL(address->AsString());
}

}  // namespace

std::string AnalytcsModule::QuorvaConfig::AppID() const {
    Client* client = Client::Ins();
    return client && client->Config ? client->Config->QuorvaAppID : std::string();
}

std::string AnalytcsModule::QuorvaConfig::UDID() const { return NativeModule::GetDeviceID(); }

std::string AnalytcsModule::QuorvaConfig::PkgType() const {
    NativeModule* native = Native();
    return native ? native->GetPkgType() : std::string();
}

std::string AnalytcsModule::QuorvaConfig::PkgVersion() const {
    Client* client = Client::Ins();
    // Without a client or a configuration the version code counts as 0 and the result is "0.-1".
    const int versionCode = client && client->Config ? client->Config->VersionCode : 0;
    constexpr int kPatchVersionCode = -1;  // hot update is off: no patch is ever applied
    return std::to_string(versionCode) + "." + std::to_string(kPatchVersionCode);
}

foundation::json::JObjectPtr AnalytcsModule::QuorvaConfig::DeviceInfo() const {
    NativeModule* native = Native();
    return native ? native->GetDeviceInfo() : foundation::json::JObject::Make();
}

void AnalytcsModule::Init(std::function<void()> cb) {
    if (NativeModule* native = Native()) native->RequestTracking([](const auto&) {});
    // The client root is looked up when the configuration arrives, not captured, so one that
    // arrives with no root is dropped. The two addresses are written first because
    // UpdateServerConfig calls the OnChange listeners, which then find them already set.
    configListener_ = QuorvaCenter::OnConfigInited.Add([](const foundation::json::JObjectPtr& config) {
        Client* client = Client::Ins();
        if (!client || !client->Config) return;
        client->Config->CheckUpdateURL = QuorvaCenter::CheckUpdateURL();
        client->Config->FeedbackURL = QuorvaCenter::FeedBackURL();
        client->Config->UpdateServerConfig(config);
    });
    TakeServiceAddress();
    QuorvaCenter::Init(std::make_shared<QuorvaConfig>());
    QuorvaCenter::SetAccount(NativeModule::GetDeviceID(), "none");
    if (cb) cb();
}

void AnalytcsModule::Destroy() { QuorvaCenter::OnConfigInited.Remove(configListener_); }

void AnalytcsModule::Event(const std::string& id, const std::string& label, const NativeModule::EventParams& param,
                           const std::string& platform) {
    (void)label;
    NativeModule* native = Native();
    if (!native) return;
    NativeModule::EventParams converted;
    for (const auto& [key, value] : param) {
        std::visit(
            [&converted, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Booleans are turned into text here, so {"a", true} goes out as "True" while a
                // number 3 takes the last branch and stays a number.
                if constexpr (std::is_same_v<V, bool>) {
                    converted.emplace_back(key, std::string(v ? "True" : "False"));
                } else if constexpr (std::is_same_v<V, foundation::json::JArrayPtr>) {
                    // A null array pointer is sent as the text "null", since there is no array to
                    // ask for its JSON.
                    converted.emplace_back(key, v ? v->ToString() : std::string("null"));
                } else {
                    converted.emplace_back(key, v);
                }
            },
            value);
    }
    native->ReportEvent(platform, id, converted);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) { QuorvaCenter::SetAccount(id, name); }

void AnalytcsModule::SetValid() { QuorvaCenter::SetValid(); }
