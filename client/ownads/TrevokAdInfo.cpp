/*
 * Holds one advert's data and gets its picture, QR code and reward. LoadADTextureAysnc tries the
 * memory, then the file cache, then a download, which SetPic stores and decodes; MergeQRCode
 * follows once there is a picture. Replies can arrive after the advert has been dropped, so the
 * callbacks hold weak pointers. These work only while a shared_ptr owns the object, so create it
 * with std::make_shared.
 */
#include "client/ownads/TrevokAdInfo.h"

#include <utility>

#include "client/ownads/AdPictureCache.h"
#include "client/ownads/TrevokAds.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/http/HttpManager.h"
#include "ui/widgets/CommonTip.h"

using foundation::json::JObject;
using foundation::json::JObjectPtr;

TrevokAdInfo::TrevokAdInfo(const JObjectPtr& json) {
    ID = (*json)["id"]->AsInt();
    ADType = static_cast<TrevokAdType>((*json)["type"]->AsInt());
    ADUrl = (*json)["url"]->AsString();
    ImageUrl = (*json)["img"]->AsString();
    IsRewarded = json->OptMemberBool("rewarded", false);
    // Just the prefix: with ID 7 it ends in "ADImages/7", and PictureFile adds "_" and the hash of
    // ImageUrl. A changed picture address therefore leads to a new file name and a new download.
    texturePath = (engine::Engine::Current().dataPath() / "ADImages" / std::to_string(ID)).string();
}

JObjectPtr TrevokAdInfo::ToJson() {
    auto json = JObject::Make();
    json->Add("id", ID);
    json->Add("type", static_cast<std::int32_t>(ADType));
    json->Add("url", ADUrl);
    json->Add("img", ImageUrl);
    json->Add("rewarded", IsRewarded);
    return json;
}

std::string TrevokAdInfo::PictureFile() const { return ad_picture_cache::FileOf(texturePath, ImageUrl).string(); }

void TrevokAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    if (ADTexture || ImageUrl.empty()) {
        if (onDone) onDone();
        return;
    }
    std::string error;
    // Load deletes a file that does not decode and returns null, so a damaged cache entry falls
    // through to the download below. Its error text is not logged here.
    if (auto cached = ad_picture_cache::Load(PictureFile(), error)) {
        ADTexture = std::move(cached);
        MergeQRCode();
        if (onDone) onDone();
        return;
    }
    std::weak_ptr<TrevokAdInfo> self = weak_from_this();
    framework::HttpManager::SimpleGet(
        ImageUrl, [self, onDone = std::move(onDone)](const std::optional<std::string>& failure,
                                                     const engine::HttpRequest& www) {
            const auto info = self.lock();
            // With the advert gone, onDone is dropped as well. After a failed download it does
            // run, so the caller has to check ADTexture.
            if (!info) return;
            info->SetPic(failure ? &*failure : nullptr, www.text());
            if (onDone) onDone();
        });
}

void TrevokAdInfo::SetPic(const std::string* error, const std::string& bytes) {
    std::string problem = error ? *error : "";
    if (!error) {
        const std::string file = PictureFile();
        // The picture is read back from the file rather than decoded from memory, so what is shown
        // is what the next start will find. If Save fails, problem is still empty and gets the
        // general text below.
        if (ad_picture_cache::Save(file, bytes)) ADTexture = ad_picture_cache::Load(file, problem);
        if (!ADTexture && problem.empty()) problem = "the picture was not stored";
    }
    if (!ADTexture) {
        engine::Debug::LogError("Download Texture Fail! Error:" + problem);
        return;
    }
    MergeQRCode();
}

void TrevokAdInfo::MergeQRCode() {
    // No QR code is made without a picture, so an advert whose download failed shows neither.
    if (!ADUrl.empty() && ADTexture) QRCodeTexture = screen_kit::QrTexture(ADUrl);
}

// Sends the base form plus the advert id. Unlike the picture download, onDone also runs when the
// advert is gone by the time of the reply; just the IsRewarded mark is skipped.
void TrevokAdInfo::GetReward(std::function<void(bool)> onDone) {
    auto form = TrevokAds::BaseForm();
    form.emplace_back("adv_id", std::to_string(ID));
    std::weak_ptr<TrevokAdInfo> self = weak_from_this();
    TrevokAds::RequestAPI(form, TrevokAds::BASE_URL + "/api/Adv/get_adv_reward",
                          [self, onDone = std::move(onDone)](bool success, const JObjectPtr& data, const std::string& msg) {
                              if (!success) {
                                  ui::CommonTip::Show(msg);
                                  if (onDone) onDone(false);
                                  return;
                              }
                              if (const auto info = self.lock()) info->IsRewarded = true;
                              // RequestAPI supplies an empty object when a successful reply has no
                              // data, so a missing "reward" reads as false.
                              if (onDone) onDone(data->OptMemberBool("reward", false));
                          });
}
