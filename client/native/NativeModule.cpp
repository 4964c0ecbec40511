/*
 * Turns typed game calls into host calls by name and brings the answers back. A wrapper packs its
 * arguments, swaps a callback for a reply number and goes through CallHost, which resolves the
 * table's id to the host's function name on each call. The host later answers with that number
 * through AndroidDelegate, which finds the live client's dispatcher. Init has to come before the
 * calls that expect replies, since it hands over that call-back object and replaces the
 * dispatcher, dropping the callbacks and listeners stored earlier.
 */
#include "client/native/NativeModule.h"

#include <cctype>
#include <string>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/config/ClientConfig.h"
#include "client/native/desktop/DesktopHost.h"
#include "engine/core/Debug.h"
#include "engine/device/DeviceId.h"
#include "foundation/json/NumberText.h"
#include "foundation/security/EncryptedPrefs.h"

namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

// GetDeviceID refuses an answer equal to this just as it refuses an empty one.
constexpr const char* kZeroDeviceId = "00000000-0000-0000-0000-000000000000";
constexpr float kInitWarningSeconds = 10;

// A function-local static, built on first use and shared by GetDeviceID and ResetDeviceIdCache,
// which have no instance to keep it in.
std::string& CachedDeviceId() {
    static std::string deviceId;
    return deviceId;
}

// A null object travels as "{}", so the host still receives a JSON object.
std::string Text(const JObjectPtr& object) { return object ? object->ToString() : std::string("{}"); }

}  // namespace

// The ids are the contract with the host's GetFunc: changing one asks the host for another
// function. The numbers have gaps, 7 to 9 and 51, so an id cannot be worked out from an entry's
// position.
const std::map<std::string, int> NativeModule::funcIdMap = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"updateAdsConfig", 48},
    {"queryAuthInfo", 49},
    {"fetchAppLinkData", 50},
    {"removeCloudArchive", 52},
};

// --- the call-back object

void NativeModule::AndroidDelegate::onCallback(int id, const std::string& content) {
    // The client is looked up for each reply instead of being held by this object, so an answer
    // that comes while there is no client or no bridge is ignored.
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->nativeDelegate.OnCallback(id, content);
}

void NativeModule::AndroidDelegate::onEvent(const std::string& evt, const std::string& content) {
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->nativeDelegate.OnEvent(evt, content);
}

// --- discovery and calls

NativeHost& NativeModule::GetJavaIns() { return DesktopHost::Instance(); }

// Two lookups that can each throw: the name must be in funcIdMap, and the host must give a
// non-empty name for its id. For "quit" the host is asked for 16, and the text it returns is what
// Call receives.
std::string NativeModule::getFunc(const std::string& name) {
    const auto entry = funcIdMap.find(name);
    if (entry == funcIdMap.end()) throw NativeHostError("NativeFunc " + name + " not found in dict");
    std::string func = GetJavaIns().GetFunc(entry->second);
    if (func.empty()) throw NativeHostError("NativeFunc " + name + " not found");
    return func;
}

HostValue NativeModule::CallHost(const std::string& name, std::vector<HostArg> args) {
    NativeHost& host = GetJavaIns();
    return host.Call(getFunc(name), args);
}

void NativeModule::CallVoid(const std::string& name, std::vector<HostArg> args) { CallHost(name, std::move(args)); }

std::string NativeModule::CallText(const std::string& name) {
    const HostValue value = CallHost(name, {});
    // An answer of another kind, a flag or nothing, gives an empty text instead of an error.
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// --- start

void NativeModule::Init(std::function<void()> cb) {
    // The new dispatcher numbers its replies from 1 again and has no listeners, so the config
    // listener has to be registered after this line.
    nativeDelegate = NativeDelegate();
    nativeDelegate.RegisterEvent(std::string(Defines::ConfigUpdateEvent), [](const JObjectPtr& config) {
        if (Client* client = Client::Ins()) client->Config->UpdateThirdConfig(config);
    });
    // Handed over before "init", so the host already knows where to send that call's reply.
    CallVoid("setCallback", {std::make_shared<AndroidDelegate>()});

    // The wait has no time-out; a warning every 10 s says what the start-up is waiting for.
    Client* client = Client::Ins();
    // Without a client this handle stays empty; the reference below is then empty too, and the
    // reply skips the cancel.
    engine::TimerHandle warning;
    if (client)
        warning = client->InvokeRepeating(
            [] { engine::Debug::LogWarning("NativeModule: still waiting for the host's answer to \"init\""); },
            kInitWarningSeconds, kInitWarningSeconds, engine::TimeKind::Real);
    // The reply may come much later, so the lambda asks this reference for a live client instead
    // of keeping the raw pointer.
    engine::Ref<Client> root = client;
    // Stored before the call, so the host may answer at any moment, even from inside "init"; the
    // dispatcher still delivers a frame later.
    const int id = nativeDelegate.WrapCallback([this, cb = std::move(cb), root, warning](const JObjectPtr& reply) {
        if (Client* live = root.Get()) live->CancelInvoke(warning);
        OnInitReply(reply, cb);
    });
    CallVoid("init", {id});
}

void NativeModule::OnInitReply(const JObjectPtr& reply, const std::function<void()>& cb) {
    // A reply that did not parse becomes an empty object, so start-up goes on and cb still runs.
    const JObjectPtr answer = reply ? reply : JObject::Make();
    if (Client* client = Client::Ins()) client->Config->UpdateNativeConfig(answer->OptMemberObject("Config"));
    // "LoginData" belongs to the login module, which reads it from here once it exists.
    if (cb) cb();
}

// --- device id

std::string NativeModule::GetDeviceID() {
    // A reference to the static text, so the assignments below fill the cache for later calls.
    std::string& cached = CachedDeviceId();
    if (!cached.empty()) return cached;
    const std::string key(Defines::SettingUDID);
    std::string stored = foundation::EncryptedPrefs::GetString(key, "");
    if (!stored.empty()) return cached = stored;

    // Filled before the host calls, which can throw. After a throw the next call in this process
    // returns this identifier, while the prefs are still unwritten and a later start asks the host
    // again.
    cached = engine::DeviceId::UniqueIdentifier();
    // The host is called directly, since this method is static and CallHost needs an instance.
    NativeHost& host = GetJavaIns();
    const HostValue answer = host.Call(getFunc("getDeviceID"), {});
    std::string deviceId = std::holds_alternative<std::string>(answer) ? std::get<std::string>(answer) : "";
    // Removes whitespace everywhere, not just at the ends: "ab 12\n" becomes "ab12". The unsigned
    // char parameter matters because isspace is undefined for negative values.
    std::erase_if(deviceId, [](unsigned char c) { return std::isspace(c) != 0; });
    // Tested after the whitespace is gone, so an answer of blanks alone also falls back to the
    // engine's identifier.
    if (deviceId.empty() || deviceId == kZeroDeviceId) deviceId = engine::DeviceId::UniqueIdentifier();
    // The fallback is stored as well, so later starts read the same id back without asking the
    // host.
    foundation::EncryptedPrefs::SetString(key, deviceId);
    return cached = deviceId;
}

void NativeModule::ResetDeviceIdCache() { CachedDeviceId().clear(); }

// --- other members

void NativeModule::RequestTracking(const Callback& cb) {
    if (!cb) return;
    // cb runs inside this call, unlike a host reply, which comes a frame later; nothing is stored
    // in the dispatcher.
    auto status = JObject::Make();
    status->Add("Status", true);
    cb(status);
}

int NativeModule::RegisterEvent(const std::string& evt, NativeDelegate::Listener cb) {
    return nativeDelegate.RegisterEvent(evt, std::move(cb));
}

void NativeModule::RemoveEvent(const std::string& evt, int registration) {
    nativeDelegate.RemoveEvent(evt, registration);
}

// Lets game code raise an event for the same listeners that the host reaches through
// AndroidDelegate.
void NativeModule::OnEvent(const std::string& evt, const std::string& content) { nativeDelegate.OnEvent(evt, content); }

HostMap NativeModule::ToHostMap(const EventParams& parameters) {
    namespace number = foundation::json::number_text;
    HostMap map;
    map.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // The written-out return type lets the branches return different types. A cast of 0.1f to
        // double would give 0.10000000149..., so a float goes through its text instead. A 64-bit
        // integer beyond 2^53 can lose its last digits, as a double cannot hold 9007199254740993.
        HostMapValue converted = std::visit(
            [](const auto& v) -> HostMapValue {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                              std::is_same_v<T, std::int32_t> || std::is_same_v<T, foundation::json::JArrayPtr>)
                    return v;
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    return number::ParseDouble(number::IntegerText(v)).value_or(0.0);
                else if constexpr (std::is_same_v<T, float>)
                    return number::ParseDouble(number::FloatText(v)).value_or(0.0);
                else
                    return v;
            },
            value);
        // The map is a vector of pairs, so the caller's order and repeated keys are kept.
        map.emplace_back(key, std::move(converted));
    }
    return map;
}

// --- the table's wrappers

void NativeModule::ReportEvent(const std::string& platform, const std::string& actionId,
                               const EventParams& parameters) {
    CallVoid("reportEvent", {platform, actionId, ToHostMap(parameters)});
}
std::string NativeModule::GetChannelName() { return CallText("getChannelName"); }
std::string NativeModule::GetPkgType() { return CallText("getPkgType"); }
JObjectPtr NativeModule::GetDeviceInfo() {
    // Absorbs JSON failures only: bad text or a null parse gives an empty object, while a
    // NativeHostError from CallText goes on to the caller.
    try {
        if (JObjectPtr info = JObject::Parse(CallText("getDeviceInfo"))) return info;
    } catch (const foundation::json::JsonException&) {
    }
    return JObject::Make();
}
void NativeModule::Login(const JObjectPtr& ext, Callback cb) {
    // Made into text first: should that throw, no callback has been stored that would wait for an
    // answer to a call never made.
    const std::string text = Text(ext);
    // A null cb travels as -1. Stored numbers start at 1, so a host reply to -1 matches no entry
    // and is ignored.
    CallVoid("login", {text, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::Logout() { CallVoid("logout"); }
void NativeModule::Order(const JObjectPtr& info, Callback cb) {
    const std::string text = Text(info);
    CallVoid("order", {text, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::Restore(const JObjectPtr& info, Callback cb) {
    const std::string text = Text(info);
    CallVoid("restore", {text, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::OpenUserCenter() { CallVoid("openUserCenter"); }
void NativeModule::Quit() { CallVoid("quit"); }
// The method and table names differ here; the lookup uses "openWebView", id 17.
void NativeModule::OpenNativeView(const std::string& url) { CallVoid("openWebView", {url}); }
void NativeModule::Review() { CallVoid("review"); }
void NativeModule::MoreGame() { CallVoid("moreGame"); }
void NativeModule::InitAds() { CallVoid("initAds"); }
bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    // This answer is the call's return value, not a numbered reply, and anything but a true flag
    // counts as not ready.
    const HostValue value = CallHost("isVideoAdsReady", {placement});
    const bool* ready = std::get_if<bool>(&value);
    return ready && *ready;
}
void NativeModule::ShowVideoAds(const std::string& placement, Callback start, Callback finish) {
    // After six stored callbacks start gets 7 and finish 8; with a null start, start is -1 and
    // finish gets 7.
    const int startId = nativeDelegate.WrapCallback(std::move(start));  // start gets the smaller id
    const int finishId = nativeDelegate.WrapCallback(std::move(finish));
    CallVoid("showVideoAds", {placement, startId, finishId});
}
void NativeModule::ShowInterAds(const std::string& placement, Callback start, Callback finish) {
    const int startId = nativeDelegate.WrapCallback(std::move(start));
    const int finishId = nativeDelegate.WrapCallback(std::move(finish));
    CallVoid("showInterAds", {placement, startId, finishId});
}
void NativeModule::ShowBannerAds(const std::string& placement, Callback start, Callback finish) {
    const int startId = nativeDelegate.WrapCallback(std::move(start));
    const int finishId = nativeDelegate.WrapCallback(std::move(finish));
    CallVoid("showBannerAds", {placement, startId, finishId});
}
void NativeModule::HideBannerAds() { CallVoid("hideBannerAds"); }
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
    CallVoid("showNativeAds", {placement, info});
}
void NativeModule::HideNativeAds() { CallVoid("hideNativeAds"); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
    CallVoid("showFloatAds", {placement, info});
}
void NativeModule::HideFloatAds() { CallVoid("hideFloatAds"); }
void NativeModule::InitLeaderboard() { CallVoid("initLeaderboard"); }
void NativeModule::ShowLeaderboard(const std::string& id) { CallVoid("showLeaderboard", {id}); }
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    // The score stays a text up to the host; the desktop host parses it as a 64-bit integer and
    // throws when that fails.
    CallVoid("reportLeaderboard", {id, score});
}
void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    CallVoid("share", {text, imagePath, url});
}
void NativeModule::Vibrator(std::int32_t duration, std::int32_t amplitude) {
    CallVoid("vibrator", {duration, amplitude});
}
void NativeModule::ConnectSNS(const std::string& snsName, Callback cb) {
    CallVoid("connectSNS", {snsName, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                     bool isRepeatDay) {
    // The host reads arguments by position and exact kind, so time has to stay std::int64_t: a
    // 32-bit value would fill another alternative of HostArg and be refused by the desktop host.
    CallVoid("localNotification", {title, message, time, isRepeatDay});
}
void NativeModule::CleanNotification() { CallVoid("cleanNotification"); }
void NativeModule::UpdatePrice(const JObjectPtr& info) { CallVoid("updatePrice", {Text(info)}); }
void NativeModule::Home() { CallVoid("home"); }
void NativeModule::CheckSubscription(const JObjectPtr& info, Callback cb) {
    const std::string text = Text(info);
    CallVoid("checkSubscription", {text, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
    CallVoid("showBoxAds", {placement, info});
}
void NativeModule::HideBoxAds() { CallVoid("hideBoxAds"); }
void NativeModule::CameraScan(Callback cb) { CallVoid("cameraScan", {nativeDelegate.WrapCallback(std::move(cb))}); }
void NativeModule::SavePhoto(Callback cb, const std::string& fileName, const HostBytes& image) {
    // The reply number goes first here, not last as in UploadCloudArchive; the order must match
    // the positions the host reads.
    CallVoid("savePhoto", {nativeDelegate.WrapCallback(std::move(cb)), fileName, image});
}
void NativeModule::CheckCloudArchive(const std::string& fileName, Callback cb) {
    // The four cloud archive calls share this layout, name then reply number, and the desktop host
    // reads them all with one helper.
    CallVoid("checkCloudArchive", {fileName, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::UploadCloudArchive(const std::string& fileName, Callback cb) {
    CallVoid("uploadCloudArchive", {fileName, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::DownloadCloudArchive(const std::string& fileName, Callback cb) {
    CallVoid("downloadCloudArchive", {fileName, nativeDelegate.WrapCallback(std::move(cb))});
}
void NativeModule::UpdateAdsConfig(const JObjectPtr& info) { CallVoid("updateAdsConfig", {Text(info)}); }
void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
    CallVoid("queryAuthInfo", {bizId, uid});
}
void NativeModule::FetchAppLinkData(Callback onDone) {
    CallVoid("fetchAppLinkData", {nativeDelegate.WrapCallback(std::move(onDone))});
}
void NativeModule::RemoveCloudArchive(const std::string& fileName, Callback cb) {
    CallVoid("removeCloudArchive", {fileName, nativeDelegate.WrapCallback(std::move(cb))});
}
