/*
 * Wraps one pay order as a shop product and runs its purchase, restore and subscription check
 * through the host. The constructor copies the order's data into plain fields; the later calls
 * send the order itself. Host answers come back through callbacks that hold what they need
 * themselves, because the product list can be rebuilt and this object released in the meantime.
 */
#include "client/iap/IAPProduct.h"

#include "client/Client.h"
#include "client/iap/IAPModule.h"
#include "client/native/NativeModule.h"
#include "engine/core/Debug.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/Localization.h"

namespace {

using foundation::json::JArray;
using foundation::json::JArrayPtr;
using foundation::json::JObjectPtr;

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

// A host answer that says the payment or restore went through.
bool Succeeded(const JObjectPtr& answer) { return answer && (*answer)["Status"]->OptBool(false); }

}  // namespace

// Needs an order with a non-null Info, as both are dereferenced at once. Members missing from Info
// read as empty text, or as 0 for the type.
IAPProduct::IAPProduct(std::shared_ptr<VyPlugin::QuorvaPayOrder> order) : PayOrder(std::move(order)) {
    const foundation::json::JObject& info = *PayOrder->Info;
    ID = PayOrder->ID;
    Name = info["name"]->OptString("");
    Desc = info["desc"]->OptString("");
    ImgName = info["img"]->OptString("");
    Type = static_cast<IAPProductType>(info["type"]->OptInt(0));
    Goods = PayOrder->Payload;
    CNPrice = PayOrder->CnPrice;
    USPrice = PayOrder->UsPrice;
    OrderIndex = PayOrder->OrderIndex;
    StoreID = PayOrder->StoreID;
    Client* client = Client::Ins();
    OtherInfo->Add("productType", static_cast<int>(Type));
    OtherInfo->Add("desc", Desc);
    // The pay type is fixed at construction; a later change of TypeName reaches only products
    // built after it.
    OtherInfo->Add("payType", client && client->Config ? client->Config->TypeName : std::string("test"));
}

std::string IAPProduct::LocalPrice() const {
    using foundation::json::number_text::FloatText;
    using framework::localization::LanguageEnum;
    // This price from the order is the fallback, in yuan for Chinese and in dollars for other
    // languages. A store price found under StoreID replaces it below.
    std::string price = framework::localization::Localization::Language() == LanguageEnum::zh
                            ? "￥" + FloatText(CNPrice)
                            : "$" + FloatText(USPrice);
    Client* client = Client::Ins();
    if (!client || !client->Config) return price;
    const auto prices = (*client->Config)["IAPPrice"];
    if (!prices->IsObject()) return price;
    const auto own = (*prices)[StoreID];
    if (own->IsString()) return own->AsString();
    // A numeric store price is shown without a currency sign, so 6 becomes "6".
    if (own->IsNumber()) return own->ToString();
    return price;
}

// The callback's argument tells the outcome: null means the payment failed or could not start,
// while any array, even an empty one, follows a payment the host reported as successful.
void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) {
    const auto answer = [callback](const JArrayPtr& goods) {
        if (callback) callback(goods);
    };
    if (!PayOrder || !Native()) {
        answer(nullptr);
        return;
    }
    const auto pay = [](const JObjectPtr& data, std::function<void(const JObjectPtr&)> paid) {
        if (NativeModule* native = Native()) native->Order(data, std::move(paid));
    };
    // The order is captured, not the product, so the answer can still be handled after
    // UpdateProducts has dropped this product.
    PayOrder->StartPay(1, OtherInfo, pay, [order = PayOrder, isOnline, answer](const JObjectPtr& result) {
        if (!Succeeded(result)) {
            answer(nullptr);
        } else if (order->isOffine) {
            // An offline order carries its own goods, so the service is not asked.
            answer(order->Payload);
        } else if (isOnline) {
            // The empty array still says "paid", which null would not.
            answer(JArray::Make());
        } else {
            VyPlugin::QuorvaPayOrder::GetPayResult([answer](const JArrayPtr& results) {
                Client* client = Client::Ins();
                if (!results || !client || !client->IAP) {
                    answer(results);
                    return;
                }
                // The products are rebuilt before the caller is answered, so its callback already
                // sees the new list.
                client->IAP->UpdateProducts([answer, results] { answer(results); });
            });
        }
    });
}

void IAPProduct::Restore(GoodsCallback callback) {
    const auto answer = [callback](const JArrayPtr& goods) {
        if (callback) callback(goods);
    };
    if (!PayOrder || !Native()) {
        answer(nullptr);
        return;
    }
    if (Type == IAPProductType::Consumable) {
        engine::Debug::Log("This Product is Consumable, can not restore!");
        answer(nullptr);
        return;
    }
    // Goods is copied into the callback for the same reason as the order in Consumable: this
    // product may be gone by then.
    Native()->Restore(PayOrder->ToJson(), [answer, goods = Goods](const JObjectPtr& result) {
        answer(Succeeded(result) ? goods : nullptr);
    });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
    if (!PayOrder || Type != IAPProductType::Subscription || !Native()) {
        if (callback) callback(false);
        return;
    }
    // The weak pointer avoids keeping the product alive for the check. If it is gone, IsAvailable
    // is not written but the callback still runs.
    Native()->CheckSubscription(PayOrder->ToJson(), [self = weak_from_this(), callback](const JObjectPtr& result) {
        if (const auto product = self.lock(); product && result) product->IsAvailable = (*result)["IsAvailable"]->OptBool(false);
        // True means that the host answered, not that the subscription is active: an answer with
        // IsAvailable false still gives true here, and the state is read from the product's
        // IsAvailable.
        if (callback) callback(static_cast<bool>(result));
    });
}
