#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/BaseModule.h"
#include "client/native/NativeModule.h"
#include "foundation/json/JObject.h"

class TrevokAdInfo;
class TrevokAds;

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The advert module: decides whether an advert request goes to the host at all (adverts bought
// away, a per-placement counter for interstitials) and turns a screen rectangle into the text the
// host expects. The host shows every advert.
class AdsModule final : public BaseModule {
public:
    using Callback = NativeModule::Callback;

    static constexpr std::string_view InterAD_Over = "Over";
    static constexpr std::string_view InterAD_BackToMain = "BackToMain";
    static constexpr std::string_view InterAD_Restart = "ReStart";
    static constexpr std::string_view InterAD_Continue = "Continue";

    bool IsRemoveAds = false;  // what UpdateAdsConfig tells the host
    std::unique_ptr<::TrevokAds> trevokAds;  // the own advert client; made at the ready stage in TV mode

    AdsModule();
    ~AdsModule() override;

    // Lets the next module start, then asks the host to initialise adverts.
    void Init(std::function<void()> cb) override;
    // Follows the configuration's "InterAD" from now on, and takes the one already there; in TV
    // mode starts the own advert client.
    void Ready() override;
    void Destroy() override {}

    // An "InterAD" object in the configuration replaces the interstitial targets as a whole.
    static void OnConfigChange();
    // Counts one interstitial request of the placement; true when this one is to be shown (every
    // n-th, n the placement's target; a placement without a target always).
    [[nodiscard]] static bool SetChannelAdCount(std::string_view placement);
    // Back to the first start's targets and counts (they last for the process).
    static void ResetCounters();

    void ShowVideo(const std::string& placement, Callback start, Callback finish);
    [[nodiscard]] bool IsVideoReady(const std::string& placement);
    void ShowInter(const std::string& placement, Callback start, Callback finish);
    void ShowBanner(const std::string& placement, Callback start, Callback finish);
    void HideBanner();
    void ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera, const std::string& placement);
    void HideNative();
    void ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera, const std::string& placement);
    void HideFloat();
    void ShowBox(const engine::RectTransform* rect, const engine::Camera* mainCamera, const std::string& placement);
    void HideBox();
    void UpdateAdsConfig();

    // "x|y|width|height" in viewport fractions from the screen's top-left corner, numbers with a
    // point as decimal separator whatever the language.
    [[nodiscard]] static std::string GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera);

    // The own advert client's current advert; none outside TV mode or before one arrived.
    [[nodiscard]] std::shared_ptr<::TrevokAdInfo> TrevokAdInfo() const;
    // Outside the own adverts' hide window.
    [[nodiscard]] bool IsTrevokAdReady() const;
    // In TV mode, fetches the next own advert.
    void CloseTrevokAd();
    // In TV mode: the own-advert dialog with the current advert while it is unrewarded, else with
    // a freshly fetched one; a failed fetch is toasted and onReward(false).
    void ShowTrevokAd(std::function<void(bool reward)> onReward);

private:
    [[nodiscard]] static bool AdsRemoved();
    [[nodiscard]] static NativeModule* Native();

    static foundation::json::JObjectPtr DefaultTargets();
    static inline foundation::json::JObjectPtr _targetAdCount = DefaultTargets();
    static inline foundation::json::JObjectPtr ChannelAdCount = foundation::json::JObject::Make();
};
