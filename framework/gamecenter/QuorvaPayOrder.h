#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/IToJson.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace VyPlugin {

// The host's pay function: starts the store payment for `data` and later calls back with the
// host's answer (none when it gave no object).
using NativePayFunc = std::function<void(const foundation::json::JObjectPtr& data,
                                         std::function<void(const foundation::json::JObjectPtr& result)> callback)>;

// One purchasable order of the game-center service or of the offline catalogue.
class QuorvaPayOrder final : public foundation::json::IToJson {
public:
    using PayCallback = std::function<void(const foundation::json::JObjectPtr& result)>;

    // Reads an order object; every member but "googlePlayID" is required and of its kind, else
    // the model's JInvalidTypeException.
    explicit QuorvaPayOrder(const foundation::json::JObjectPtr& data);

    int ID = 0;
    std::string Name;
    foundation::json::JArrayPtr Payload;
    foundation::json::JObjectPtr Info;
    float UsPrice = 0;
    float CnPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;
    bool isOffine = false;

    // "id", "name", "storeID", "uid", "usPrice", "cnPrice".
    [[nodiscard]] foundation::json::JObjectPtr ToJson() override;

    // The catalogue: the offline one when `offineIAP` is given, else the service's. An order that
    // cannot be read is skipped with a log; the callback is always called.
    static void GetOrderList(std::function<void(std::vector<std::shared_ptr<QuorvaPayOrder>>)> callback,
                             const std::string& offineIAP);
    // Starts a purchase of `count`: an offline order goes to the pay function at once, an online
    // one after the service has created it. `callback` gets the pay function's answer, or none.
    void StartPay(int count, const foundation::json::JObjectPtr& otherInfo, const NativePayFunc& nativePayFunc,
                  PayCallback callback);
    // The goods of every paid order, each payload repeated by its count; none on any failure. An
    // order the service names by an "orderId" gives its goods once on this device, whichever
    // caller asked first.
    static void GetPayResult(std::function<void(const foundation::json::JArrayPtr&)> callback);

    // The order ids whose goods were handed out.
    static constexpr std::string_view PATH_PAID = "quorva/paid";

private:
    [[nodiscard]] static foundation::json::JArrayPtr GoodsOfNewResults(const foundation::json::JArray& results);
};

}  // namespace VyPlugin
