/*
 * Talks to the own-advert server and keeps the advert it last delivered. GetAd and the advert's
 * reward request both start from BaseForm and go through RequestAPI, which turns transport errors,
 * unreadable replies and refusals into one callback shape: success, data, message. GetAd then
 * builds a TrevokAdInfo from the data and stores it in AdInfo. Init fetches the first advert
 * without a callback, so its result is seen through AdInfo alone.
 */
#include "client/ownads/TrevokAds.h"

#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "client/ownads/TrevokAdInfo.h"
#include "engine/core/Debug.h"
#include "framework/http/HttpManager.h"

std::vector<engine::HttpFormField> TrevokAds::BaseForm() {
    Client* client = Client::Ins();
    // Without a client or config the app id is sent empty rather than the request being held back.
    const std::string appID = client && client->Config ? client->Config->TrevokAppID : std::string();
    return {{"app_id", appID}, {"udid", NativeModule::GetDeviceID()}};
}

void TrevokAds::Init() { GetAd(nullptr); }

bool TrevokAds::IsShow() {
    Client* client = Client::Ins();
    // Without a configured hide time the adverts may always show.
    if (!client || !client->Config || !client->Config->AdHideTime) return true;
    // Rebuilt on each call, so that a config replaced in the meantime takes effect.
    ShowTime.emplace(client->Config->AdHideTime);
    return ShowTime->IsShow();
}

void TrevokAds::GetAd(OnAd onDone) {
    RequestAPI(BaseForm(), BASE_URL + "/api/Adv/get_adv",
               [this, alive = std::weak_ptr<int>(alive_), onDone = std::move(onDone)](bool success, const foundation::json::JObjectPtr& data,
                                                  const std::string& msg) {
                   // The lambda holds a plain this pointer, so this test has to come before AdInfo
                   // is touched. onDone is not run in this case.
                   if (alive.expired()) return;  // this client is gone
                   if (!success) {
                       if (onDone) onDone(false, nullptr, msg);
                       return;
                   }
                   std::shared_ptr<TrevokAdInfo> ad;
                   // The constructor throws when a required member is missing. A reply with code 1
                   // but no data arrives here as an empty object, fails on "id" and is reported as
                   // a failure.
                   try {
                       ad = std::make_shared<TrevokAdInfo>(data);
                   } catch (const std::exception& error) {
                       engine::Debug::LogException(error.what());
                       if (onDone) onDone(false, nullptr, error.what());
                       return;
                   }
                   // Set only after the advert was built in full; a failed fetch leaves the
                   // previous one in place.
                   AdInfo = ad;
                   if (onDone) onDone(true, AdInfo, "");
               });
}

// Posts the form and reports through onDone in each outcome. For example, a reply with code 0 and
// msg "none left" gives onDone(false, null, "none left"). On failure data is null, so callers must
// test success before using it.
void TrevokAds::RequestAPI(const std::vector<engine::HttpFormField>& form, const std::string& url, OnReply onDone) {
    framework::HttpManager::SimplePost(
        url, form, [onDone = std::move(onDone)](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            bool success = false;
            foundation::json::JObjectPtr data;
            std::string msg;
            if (error) {
                engine::Debug::LogError("TrevokAds: " + *error);
                msg = *error;
            } else if (const auto reply = foundation::json::JObject::OptParse(www.text(), nullptr); !reply) {
                msg = "返回值为空";
            } else {
                // Reading a member of the wrong kind throws. Caught here, it becomes an ordinary
                // failure message instead of leaving the HTTP callback.
                try {
                    if ((*reply)["code"]->AsInt() == 1) {
                        success = true;
                        data = (*reply)["data"]->OptObject(foundation::json::JObject::Make());
                    } else {
                        msg = (*reply)["msg"]->AsString();
                    }
                } catch (const std::exception& problem) {
                    engine::Debug::LogException(problem.what());
                    msg = problem.what();
                }
            }
            if (onDone) onDone(success, data, msg);
        });
}
