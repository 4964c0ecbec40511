#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/IToJson.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

// Build and feature settings of the client. Build settings come once from the enciphered text
// asset "ClientConfig"; feature settings from three JSON layers (host overrides over the
// game-center server's configuration over the host's start-up configuration). Every layer update
// refreshes the feature fields and then calls the OnChange listeners.
//
//   auto config = ClientConfig::Load();
//   config->UpdateNativeConfig(hostConfig);
//   if ((*config)["InterAD"]->Type() == JType::Object) ...
class ClientConfig final : public foundation::json::IToJson {
public:
    using JObjectPtr = foundation::json::JObjectPtr;
    using JTokenPtr = foundation::json::JTokenPtr;

    // Build settings.
    std::string Version;
    std::int32_t VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string QuorvaAppID;
    // Feature settings, refreshed from the layers.
    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    std::string CheckUpdateURL;  // the game-center client's version-check address
    std::string FeedbackURL;     // the game-center client's feedback page address
    std::string ShareURL;        // key "share_url"
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseTrevok = false;
    std::string TrevokAppID;
    bool IsRusvane = false;
    bool IsConnectSNS = false;
    foundation::json::JArrayPtr AdHideTime;  // none unless the lookup gives an array

    std::vector<std::function<void()>> OnChange;

    JObjectPtr NativeConfig = foundation::json::JObject::Make();  // host start-up layer
    JObjectPtr ServerConfig = foundation::json::JObject::Make();  // game-center layer
    JObjectPtr ThirdConfig = foundation::json::JObject::Make();   // host overrides

    // The build settings of the asset "ClientConfig"; a missing, undecipherable or non-object
    // asset leaves every build setting at its default.
    [[nodiscard]] static std::unique_ptr<ClientConfig> Load();
    // Takes the build settings from data.
    void Set(const JObjectPtr& data);

    // The member of the highest layer where it is valid (present and not null), else the start-up
    // layer's member, which may be a none token; never empty.
    [[nodiscard]] JTokenPtr operator[](std::string_view name) const;

    // Refreshes the feature fields from the layers; a value of the wrong kind keeps the field.
    void Update();

    // Merge config (when given) into one layer and refresh, then notify OnChange in either case.
    void UpdateNativeConfig(const JObjectPtr& config);
    void UpdateServerConfig(const JObjectPtr& config);
    void UpdateThirdConfig(const JObjectPtr& config);

    // "TVMode", "Log", "ShowFPS" and "QuorvaAppID".
    [[nodiscard]] JObjectPtr ToJson() override;

private:
    void UpdateLayer(foundation::json::JObject& layer, const JObjectPtr& config);
    void Refresh(std::string_view key, bool& field) const;
    void Refresh(std::string_view key, std::string& field) const;
};
