/*
 * Passes advert requests on to the client's native module and counts, per placement, when the next
 * one is due. Requests do nothing while there is no client or native module. Removed adverts stop
 * interstitials, banners and native adverts, while video, float and box requests still go through.
 * In TV mode Ready also creates trevokAds, whose adverts appear in a dialog; Ready needs the
 * client's configuration to exist first. The target table is shared by the class and replaced when
 * the configuration changes.
 */
#include "client/ads/AdsModule.h"

#include <optional>

#include "client/Client.h"
#include "client/iap/IAPModule.h"
#include "client/ownads/TrevokAdDialog.h"
#include "client/ownads/TrevokAdInfo.h"
#include "client/ownads/TrevokAds.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/json/NumberText.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace {

using foundation::json::JObject;

engine::Vector3 ToViewport(engine::Vector3 world, const engine::Camera* camera) {
    // With a camera the point goes through screen space to fractions of the camera's view. Without
    // one, world units are taken as screen pixels and divided by the screen's size.
    if (camera) return camera->ScreenToViewportPoint(camera->WorldToScreenPoint(world));
    return {world.x / static_cast<float>(engine::Screen::width()), world.y / static_cast<float>(engine::Screen::height()),
            0};
}

// The rectangle's text for the host; none, with the error line, when there is no rectangle.
std::optional<std::string> RectText(const engine::RectTransform* rect, const engine::Camera* camera,
                                    std::string_view operation) {
    if (!rect) {
        engine::Debug::LogError("[AdModule]:" + std::string(operation) + " Rect is NULL");
        return std::nullopt;
    }
    return AdsModule::GetCornerInfo(*rect, camera);
}

}  // namespace

foundation::json::JObjectPtr AdsModule::DefaultTargets() {
    auto targets = JObject::Make();
    // Each of these placements is due on its third request unless the configuration says
    // otherwise.
    for (std::string_view placement : {InterAD_Over, InterAD_BackToMain, InterAD_Restart, InterAD_Continue})
        targets->Add(placement, 3);
    return targets;
}

void AdsModule::ResetCounters() {
    _targetAdCount = DefaultTargets();
    ChannelAdCount = JObject::Make();
}

NativeModule* AdsModule::Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

bool AdsModule::AdsRemoved() {
    Client* client = Client::Ins();
    return client && client->IAP && client->IAP->isADRemoved;
}

void AdsModule::Init(std::function<void()> cb) {
    // Runs before the native adverts are started, and also when there is no native module, so it
    // does not signal that they are ready.
    if (cb) cb();
    if (NativeModule* native = Native()) native->InitAds();
}

AdsModule::AdsModule() = default;
// Defined here, where TrevokAds is a complete type, as a unique_ptr to it needs that for
// destruction.
AdsModule::~AdsModule() = default;

namespace {

bool TVMode() {
    Client* client = Client::Ins();
    return client && client->Config && client->Config->TVMode;
}

}  // namespace

void AdsModule::Ready() {
    Client* client = Client::Ins();
    if (!client || !client->Config) return;
    // Every call adds another listener, so Ready is meant to run once. The direct call below reads
    // the values already loaded, without waiting for a change.
    client->Config->OnChange.push_back(&AdsModule::OnConfigChange);
    OnConfigChange();
    if (client->Config->TVMode) {
        trevokAds = std::make_unique<::TrevokAds>();
        trevokAds->Init();
    }
}

// The return type is looked up outside the class and names the type. Inside members the method of
// the same name hides it, hence the leading :: in ShowTrevokAd.
std::shared_ptr<TrevokAdInfo> AdsModule::TrevokAdInfo() const { return trevokAds ? trevokAds->AdInfo : nullptr; }

bool AdsModule::IsTrevokAdReady() const { return trevokAds && trevokAds->IsShow(); }

void AdsModule::CloseTrevokAd() {
    if (TVMode() && trevokAds) trevokAds->GetAd(nullptr);
}

void AdsModule::ShowTrevokAd(std::function<void(bool)> onReward) {
    if (!TVMode() || !trevokAds) return;
    // An advert that is loaded and not yet rewarded is shown at once; otherwise a new one is
    // requested behind the busy indicator.
    if (trevokAds->AdInfo && !trevokAds->AdInfo->IsRewarded) {
        TrevokAdDialog::Show(std::move(onReward));
        return;
    }
    ui::WaitTip::Show();
    trevokAds->GetAd([onReward = std::move(onReward)](bool success, const std::shared_ptr<::TrevokAdInfo>&,
                                                       const std::string& msg) {
        ui::WaitTip::Hide();
        if (success) {
            TrevokAdDialog::Show(onReward);
            return;
        }
        // A failed request shows its message and answers false, so a caller waiting for the reward
        // is released.
        ui::CommonTip::Show(msg);
        if (onReward) onReward(false);
    });
}

void AdsModule::OnConfigChange() {
    Client* client = Client::Ins();
    if (!client || !client->Config) return;
    const auto interAd = (*client->Config)["InterAD"];
    // The copy keeps the table separate from the configuration object. It replaces the old table
    // whole, so a placement missing from InterAD then has target 0; a value that is no object
    // leaves the old table in place. Counts already running are kept.
    if (interAd->IsObject()) _targetAdCount = interAd->AsObject()->Copy()->AsObject();
}

bool AdsModule::SetChannelAdCount(std::string_view placement) {
    if (placement.empty()) return true;
    // Counts this request and tells whether the advert is due. With target 3 the answers are
    // false, false, true, and the count restarts at 0. A placement without a target reads as 0, so
    // 1 >= 0 makes it due every time.
    const int n = (*ChannelAdCount)[placement]->OptInt(0) + 1;
    const int target = (*_targetAdCount)[placement]->OptInt(0);
    ChannelAdCount->Add(placement, n >= target ? 0 : n);
    return n >= target;
}

void AdsModule::ShowVideo(const std::string& placement, Callback start, Callback finish) {
    if (NativeModule* native = Native()) native->ShowVideoAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    NativeModule* native = Native();
    return native && native->IsVideoAdsReady(placement);
}

void AdsModule::ShowInter(const std::string& placement, Callback start, Callback finish) {
    // When adverts are removed neither callback is called, so callers must not depend on finish to
    // go on.
    if (AdsRemoved()) return;
    if (NativeModule* native = Native()) native->ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, Callback start, Callback finish) {
    if (AdsRemoved()) return;
    if (NativeModule* native = Native()) native->ShowBannerAds(placement, std::move(start), std::move(finish));
}

void AdsModule::HideBanner() {
    if (NativeModule* native = Native()) native->HideBannerAds();
}

void AdsModule::ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera,
                           const std::string& placement) {
    if (AdsRemoved()) return;
    const auto info = RectText(rect, mainCamera, "ShowNative");
    if (NativeModule* native = Native(); native && info) native->ShowNativeAds(placement, *info);
}

void AdsModule::HideNative() {
    if (NativeModule* native = Native()) native->HideNativeAds();
}

void AdsModule::ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera,
                          const std::string& placement) {
    // Does not look at AdsRemoved, unlike ShowNative. Without a rectangle RectText logs the error
    // and nothing is sent.
    const auto info = RectText(rect, mainCamera, "ShowFloat");
    if (NativeModule* native = Native(); native && info) native->ShowFloatAds(placement, *info);
}

void AdsModule::HideFloat() {
    if (NativeModule* native = Native()) native->HideFloatAds();
}

void AdsModule::ShowBox(const engine::RectTransform* rect, const engine::Camera* mainCamera,
                        const std::string& placement) {
    const auto info = RectText(rect, mainCamera, "ShowBox");
    if (NativeModule* native = Native(); native && info) native->ShowBoxAds(placement, *info);
}

void AdsModule::HideBox() {
    if (NativeModule* native = Native()) native->HideBoxAds();
}

void AdsModule::UpdateAdsConfig() {
    auto info = JObject::Make();
    info->Add("IsRemoveAds", IsRemoveAds);
    if (NativeModule* native = Native()) native->UpdateAdsConfig(info);
}

std::string AdsModule::GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera) {
    using foundation::json::number_text::FloatText;
    const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const engine::Vector3 topLeft = ToViewport(corners[1], mainCamera);
    const engine::Vector3 bottomRight = ToViewport(corners[3], mainCamera);
    // Gives left|top|width|height as fractions of the view. Viewport y grows upwards, so 1 - y
    // turns it into a distance from the top. On a 1000 by 2000 screen without a camera, a
    // rectangle from top-left (250, 1500) to bottom-right (750, 1000) gives 0.25, 0.25, 0.5 and
    // 0.25.
    return FloatText(topLeft.x) + "|" + FloatText(1 - topLeft.y) + "|" + FloatText(bottomRight.x - topLeft.x) + "|" +
           FloatText(topLeft.y - bottomRight.y);
}
