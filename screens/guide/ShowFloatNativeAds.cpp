/*
 * Shows the host's advert over this rectangle after a delay and hides it on disable, with isShow
 * linking the two.
 */
#include "screens/guide/ShowFloatNativeAds.h"

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "engine/render/Camera.h"

void ShowFloatNativeAds::OnEnable() {
    isShow = false;
    rect = engine::RectTransform::Of(this);
    if (rect) StartRoutine(WaitThenShow());
}

engine::Routine ShowFloatNativeAds::WaitThenShow() {
    // Real time keeps the delay running while a dialog holds the time scale at 0.
    co_await engine::WaitRealSeconds{waitTime};
    ShowAds(rect.Get());
}

void ShowFloatNativeAds::ShowAds(engine::RectTransform* area) {
    Client* client = Client::Ins();
    if (!client || !client->Ads) return;
    if (const engine::Camera* camera = engine::Camera::main()) {
        if (type == NativeAdsType::NativeAds) client->Ads->ShowNative(area, camera, "");
        else if (type == NativeAdsType::FloatAds) client->Ads->ShowFloat(area, camera, "");
    }
    isShow = true;
}

void ShowFloatNativeAds::OnDisable() {
    // Stopping a pending wait keeps it from showing an advert after the disable; isShow is then
    // still false, so nothing is hidden.
    StopAllRoutines();
    Client* client = Client::Ins();
    if (!rect || !client || !client->Ads || !isShow) return;
    if (type == NativeAdsType::NativeAds) client->Ads->HideNative();
    else if (type == NativeAdsType::FloatAds) client->Ads->HideFloat();
}
