#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/BaseModule.h"
#include "client/native/NativeDelegate.h"
#include "client/native/NativeHost.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

// The host bridge: the first client module and the only way into the host application. Each
// wrapper asks the host for the function's name by its fixed id and calls it; replies come back
// through the call-back object one frame later, host events at once. Main thread only.
//
//   client->Native->ShowVideoAds("", onStart, onFinish);
class NativeModule final : public BaseModule {
public:
    using Callback = NativeDelegate::Callback;
    // One analytics parameter value before conversion for the host.
    using EventValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double,
                                    foundation::json::JArrayPtr>;
    using EventParams = std::vector<std::pair<std::string, EventValue>>;

    // The call-back object handed to the host; it forwards to the live root's dispatcher.
    class AndroidDelegate final : public NativeHostCallback {
    public:
        void onCallback(int id, const std::string& content) override;
        void onEvent(const std::string& evt, const std::string& content) override;
    };

    // The host functions by name, with their fixed ids.
    static const std::map<std::string, int> funcIdMap;

    NativeDelegate nativeDelegate;

    // The host instance (the compiled-in host), the same for the whole process.
    [[nodiscard]] static NativeHost& GetJavaIns();
    // The host's name of a function of the table; throws when either side does not know it.
    [[nodiscard]] static std::string getFunc(const std::string& name);

    // Starts the bridge: a new dispatcher, the "Config.Update" listener, the call-back object,
    // then "init"; cb runs one frame after the host's answer.
    void Init(std::function<void()> cb) override;
    void Ready() override {}
    void Destroy() override {}

    // The device id: the stored "UDID", else the host's answer, else the engine's identifier.
    [[nodiscard]] static std::string GetDeviceID();
    // Forgets the cached device id (a test's clean-up).
    static void ResetDeviceIdCache();

    // Answers at once with {"Status": true}; no host call.
    void RequestTracking(const Callback& cb);
    int RegisterEvent(const std::string& evt, NativeDelegate::Listener cb);
    void RemoveEvent(const std::string& evt, int registration);
    void OnEvent(const std::string& evt, const std::string& content);

    // The function table's wrappers, in id order.
    void ReportEvent(const std::string& platform, const std::string& actionId, const EventParams& parameters);
    [[nodiscard]] std::string GetChannelName();
    [[nodiscard]] std::string GetPkgType();
    [[nodiscard]] foundation::json::JObjectPtr GetDeviceInfo();
    void Login(const foundation::json::JObjectPtr& ext, Callback cb);
    void Logout();
    void Order(const foundation::json::JObjectPtr& info, Callback cb);
    void Restore(const foundation::json::JObjectPtr& info, Callback cb);
    void OpenUserCenter();
    void Quit();
    void OpenNativeView(const std::string& url);
    void Review();
    void MoreGame();
    void InitAds();
    [[nodiscard]] bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, Callback start, Callback finish);
    void ShowInterAds(const std::string& placement, Callback start, Callback finish);
    void ShowBannerAds(const std::string& placement, Callback start, Callback finish);
    void HideBannerAds();
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(std::int32_t duration, std::int32_t amplitude);
    void ConnectSNS(const std::string& snsName, Callback cb);
    void LocalNotification(const std::string& title, const std::string& message, std::int64_t time, bool isRepeatDay);
    void CleanNotification();
    void UpdatePrice(const foundation::json::JObjectPtr& info);
    void Home();
    void CheckSubscription(const foundation::json::JObjectPtr& info, Callback cb);
    void ShowBoxAds(const std::string& placement, const std::string& info);
    void HideBoxAds();
    void CameraScan(Callback cb);
    void SavePhoto(Callback cb, const std::string& fileName, const HostBytes& image);
    void CheckCloudArchive(const std::string& fileName, Callback cb);
    void UploadCloudArchive(const std::string& fileName, Callback cb);
    void DownloadCloudArchive(const std::string& fileName, Callback cb);
    void UpdateAdsConfig(const foundation::json::JObjectPtr& info);
    void QueryAuthInfo(const std::string& bizId, const std::string& uid);
    void FetchAppLinkData(Callback onDone);
    void RemoveCloudArchive(const std::string& fileName, Callback cb);

    // The parameter map as the host receives it: texts, 32-bit integers, flags and arrays keep
    // their kind, every other number becomes a double built from its text form.
    [[nodiscard]] static HostMap ToHostMap(const EventParams& parameters);

private:
    HostValue CallHost(const std::string& name, std::vector<HostArg> args);
    void CallVoid(const std::string& name, std::vector<HostArg> args = {});
    [[nodiscard]] std::string CallText(const std::string& name);
    void OnInitReply(const foundation::json::JObjectPtr& reply, const std::function<void()>& cb);
};
