/*
 * Holds the build settings and answers feature lookups from three JSON layers of different rank.
 * Load fills the build settings once from the deciphered asset; afterwards the three layer updates
 * go through UpdateLayer, which merges, refreshes the plain feature fields and then notifies the
 * listeners. That order matters, because a listener reads the fields and must find the new values
 * there.
 */
#include "client/config/ClientConfig.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/security/DESUtil.h"

namespace {

constexpr const char* kAssetName = "ClientConfig";

foundation::json::JObjectPtr ReadBuildSettings() {
    const std::shared_ptr<engine::TextAsset> asset = engine::Resources::LoadText(kAssetName);
    if (!asset) return foundation::json::JObject::Make();
    const auto text = foundation::DESUtil::TryDefaultDecrypt(asset->text);
    if (!text.Ok()) {
        engine::Debug::LogError("ClientConfig: cannot decipher the asset: " + text.error);
        // Failures give an empty object, not null, because Set dereferences its argument; each
        // build setting then falls back to the default passed in Set.
        return foundation::json::JObject::Make();
    }
    return foundation::json::JObject::OptParse(*text.value);
}

}  // namespace

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    auto config = std::make_unique<ClientConfig>();
    config->Set(ReadBuildSettings());
    return config;
}

void ClientConfig::Set(const JObjectPtr& data) {
    const foundation::json::JObject& build = *data;
    Version = build.OptMemberString("Version", "");
    VersionCode = build.OptMemberInt("VersionCode", 0);
    TVMode = build.OptMemberBool("TVMode", false);
    Log = build.OptMemberBool("Log", false);
    ShowFPS = build.OptMemberBool("ShowFPS", false);
    QuorvaAppID = build.OptMemberString("QuorvaAppID", "");
}

ClientConfig::JTokenPtr ClientConfig::operator[](std::string_view name) const {
    // A null member counts as not set and lets the next layer answer: with null in ThirdConfig and
    // 5 in ServerConfig the result is 5. NativeConfig is returned unchecked, as nothing lies below
    // it.
    if (JTokenPtr third = (*ThirdConfig)[name]; third->IsValid()) return third;
    if (JTokenPtr server = (*ServerConfig)[name]; server->IsValid()) return server;
    return (*NativeConfig)[name];
}

// The field's present value is the fallback, so a key that no layer holds changes nothing.
// SupportShare, for example, starts true and stays true until some layer gives it a boolean.
void ClientConfig::Refresh(std::string_view key, bool& field) const { field = (*this)[key]->OptBool(field); }

void ClientConfig::Refresh(std::string_view key, std::string& field) const { field = (*this)[key]->OptString(field); }

void ClientConfig::Update() {
    Refresh("TypeName", TypeName);
    Refresh("CanAutoLogin", CanAutoLogin);
    Refresh("SupportPay", SupportPay);
    Refresh("SupportQuit", SupportQuit);
    Refresh("SupportReview", SupportReview);
    Refresh("UseTrevok", UseTrevok);
    Refresh("TrevokAppID", TrevokAppID);
    Refresh("IsRusvane", IsRusvane);
    Refresh("IsConnectSNS", IsConnectSNS);
    Refresh("SupportIAP", SupportIAP);
    Refresh("SupportFeedback", SupportFeedback);
    Refresh("SupportUserCenter", SupportUserCenter);
    Refresh("SupportCDKey", SupportCDKey);
    Refresh("SupportQRCode", SupportQRCode);
    Refresh("SupportShare", SupportShare);
    Refresh("SupportLeaderboard", SupportLeaderboard);
    Refresh("SupportSNS", SupportSNS);
    Refresh("SupportMoreGame", SupportMoreGame);
    Refresh("SupportScan", SupportScan);
    Refresh("share_url", ShareURL);
    // Unlike the fields above, this one does not keep its old value: a lookup that gives no array
    // resets it to null.
    AdHideTime = (*this)["AdHideTime"]->OptArray(foundation::json::JArrayPtr());
}

void ClientConfig::UpdateLayer(foundation::json::JObject& layer, const JObjectPtr& config) {
    if (config) {
        // The merge is one level deep: an object such as "InterAD" replaces the earlier one whole,
        // so a caller who wants to keep old entries has to merge them in beforehand, as
        // IAPModule::OnPrices does.
        for (const auto& member : *config) layer.Set(member.key, member.value);  // same names replaced
        Update();
    }
    // A listener may subscribe another while this runs; that one hears the next change.
    const std::vector<std::function<void()>> listeners = OnChange;
    for (const auto& listener : listeners)
        if (listener) listener();
}

// Updating a lower layer may leave a field as it was: SupportShare false in NativeConfig has no
// effect while ServerConfig says true.
void ClientConfig::UpdateNativeConfig(const JObjectPtr& config) { UpdateLayer(*NativeConfig, config); }
void ClientConfig::UpdateServerConfig(const JObjectPtr& config) { UpdateLayer(*ServerConfig, config); }
void ClientConfig::UpdateThirdConfig(const JObjectPtr& config) { UpdateLayer(*ThirdConfig, config); }

ClientConfig::JObjectPtr ClientConfig::ToJson() {
    auto json = foundation::json::JObject::Make();
    json->Add("TVMode", TVMode);
    json->Add("Log", Log);
    json->Add("ShowFPS", ShowFPS);
    json->Add("QuorvaAppID", QuorvaAppID);
    return json;
}
