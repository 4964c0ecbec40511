#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ads/AdShowTime.h"
#include "engine/net/HttpRequest.h"
#include "foundation/json/JObject.h"

class TrevokAdInfo;

// The client of the own advert service: fetches one advert at a time by form post. The advert
// module owns one in TV mode.
//
//   ads.GetAd([](bool ok, const std::shared_ptr<TrevokAdInfo>& ad, const std::string& msg) { ... });
class TrevokAds {
public:
    using OnAd = std::function<void(bool success, const std::shared_ptr<TrevokAdInfo>& ad, const std::string& msg)>;
    using OnReply = std::function<void(bool success, const foundation::json::JObjectPtr& data, const std::string& msg)>;

    // Setting: the service's address.
    static inline std::string BASE_URL = "https://ads.brickfield.invalid";

    TrevokAds() = default;
    TrevokAds(const TrevokAds&) = delete;
    TrevokAds& operator=(const TrevokAds&) = delete;

    // Fetches the first advert.
    void Init();
    // Fetches an advert; a failure keeps the one before. onDone may be empty.
    void GetAd(OnAd onDone);
    // One service request, answered once: success with the reply's "data", or failure with the
    // transport's error, "返回值为空" for a reply that is not an object, or the reply's "msg".
    static void RequestAPI(const std::vector<engine::HttpFormField>& form, const std::string& url, OnReply onDone);

    // True without a hide window in the configuration ("AdHideTime"), else outside it.
    [[nodiscard]] bool IsShow();

    std::shared_ptr<TrevokAdInfo> AdInfo;  // the last advert received
    std::optional<AdShowTime> ShowTime;    // the hide window of the last IsShow

    // The form fields every request starts with: the application and the device.
    [[nodiscard]] static std::vector<engine::HttpFormField> BaseForm();

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>();  // expires with this client
};
