#pragma once

#include <functional>
#include <string>

#include "client/BaseModule.h"
#include "client/native/NativeModule.h"
#include "framework/gamecenter/QuorvaConfig.h"

// The analytics module: starts the game-center client with the application's identity, registers
// the device id as its account, publishes the service's configuration to the client
// configuration, and passes the game's analytics events to the host.
class AnalytcsModule final : public BaseModule {
public:
    // The application's identity for the game-center client, read from the live client root.
    class QuorvaConfig final : public VyPlugin::QuorvaConfig {
    public:
        [[nodiscard]] std::string AppID() const override;
        [[nodiscard]] std::string UDID() const override;
        [[nodiscard]] std::string PkgType() const override;
        // The version code, a point and the patch version (-1: no patch applied), e.g. "110.-1".
        [[nodiscard]] std::string PkgVersion() const override;
        [[nodiscard]] foundation::json::JObjectPtr DeviceInfo() const override;
    };

    // The configuration key of the game-center service's address ("http://127.0.0.1:8642").
    static constexpr const char* ServiceAddressKey = "QuorvaURL";

    void Init(std::function<void()> cb) override;
    void Ready() override {}
    // Ends the publishing of the service's configuration to this root's configuration.
    void Destroy() override;

    // Reports an event to the host: texts and numbers as they are, any other value as its text
    // ("True", "False", an array's JSON). `label` is not sent.
    void Event(const std::string& id, const std::string& label, const NativeModule::EventParams& param,
               const std::string& platform);
    static void SetAccount(const std::string& id, const std::string& name);
    static void SetValid();

private:
    int configListener_ = 0;
};
