#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/iap/IAPProductType.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "framework/gamecenter/QuorvaPayOrder.h"

// A purchasable product of the shop, made from one payment order. Held by a shared_ptr where a
// subscription check's answer is to reach it.
class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
public:
    // The goods of a finished purchase; none when it failed, was cancelled or gave nothing.
    using GoodsCallback = std::function<void(const foundation::json::JArrayPtr& goods)>;

    IAPProduct() = default;  // no order: every operation answers none
    explicit IAPProduct(std::shared_ptr<VyPlugin::QuorvaPayOrder> order);

    int ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    foundation::json::JArrayPtr Goods = foundation::json::JArray::Make();
    float CNPrice = 0;
    float USPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;
    bool IsAvailable = false;  // subscription state from the last check
    std::shared_ptr<VyPlugin::QuorvaPayOrder> PayOrder;
    foundation::json::JObjectPtr OtherInfo = foundation::json::JObject::Make();

    // The price text: the store's own from the configuration's "IAPPrice" by StoreID when it has
    // one, else "￥" and CNPrice in Chinese, "$" and USPrice in every other language.
    [[nodiscard]] std::string LocalPrice() const;
    // Buys the product through the host's store. Only an answer with a true "Status" counts as
    // paid: an offline order then gives its payload; an online one (isOnline false) the paid goods
    // the service hands out, after the product list is refreshed.
    void Consumable(GoodsCallback callback, bool isOnline);
    // Restores a non-consumable purchase: its goods when the host's answer has a true "Status".
    void Restore(GoodsCallback callback);
    // Asks the host whether a subscription is active; false for any other product.
    void CheckSubscription(std::function<void(bool)> callback);
};
