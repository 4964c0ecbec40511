#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/ownads/TrevokAdType.h"
#include "foundation/json/IToJson.h"
#include "foundation/json/JObject.h"

namespace engine {
class Texture;
}

// One own advert: what it shows (a picture, downloaded once and kept in the picture cache), the
// QR code of its address, and its reward request.
class TrevokAdInfo final : public foundation::json::IToJson, public std::enable_shared_from_this<TrevokAdInfo> {
public:
    // Reads "id", "type", "url" and "img" (each required: a missing or wrongly typed member
    // throws the JSON model's wrong-kind exception) and "rewarded" (false when absent).
    explicit TrevokAdInfo(const foundation::json::JObjectPtr& json);

    std::int32_t ID = 0;
    TrevokAdType ADType = TrevokAdType::Install;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    std::shared_ptr<engine::Texture> ADTexture;
    std::shared_ptr<engine::Texture> QRCodeTexture;
    std::string texturePath;  // "<data folder>/ADImages/<id>", the prefix of its picture files

    [[nodiscard]] foundation::json::JObjectPtr ToJson() override;

    // Loads the picture (from the cache, else downloaded and cached) and makes the QR code, then
    // onDone; onDone at once when there is nothing to load.
    void LoadADTextureAysnc(std::function<void()> onDone);
    // Puts a downloaded picture in place and into the cache; logs what failed.
    void SetPic(const std::string* error, const std::string& bytes);
    void MergeQRCode();
    // Asks for the reward; onDone(reward). A failure shows its text as a toast and passes false.
    void GetReward(std::function<void(bool reward)> onDone);

private:
    [[nodiscard]] std::string PictureFile() const;
};
