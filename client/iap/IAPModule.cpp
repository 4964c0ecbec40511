/*
 * Keeps the product list, credits paid orders as diamonds and stores the host's price texts. Init
 * registers the host events, and Ready then asks for open payment results, loads the products and
 * reads the purchase flags. Answers from the order service arrive through callbacks that look up
 * the client root again, so one that comes when the root or its module is gone is ignored.
 */
#include "client/iap/IAPModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/native/NativeModule.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "framework/gamecenter/QuorvaPayOrder.h"
#include "game/run/Utils.h"

namespace {

using foundation::json::JArrayPtr;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using VyPlugin::QuorvaPayOrder;

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

std::string OfflineCatalogue() {
    const auto asset = engine::Resources::LoadText("OfflineIAP");
    return asset ? asset->text : std::string();
}

}  // namespace

void IAPModule::Init(std::function<void()> cb) {
    if (NativeModule* native = Native()) {
        native->RegisterEvent(std::string(Defines::IAPUpdateEvent), [this](const JObjectPtr& prices) { OnPrices(prices); });
        // The event serves only as a signal; its data is unused and the amounts come from
        // GetPayResult.
        native->RegisterEvent(std::string(Defines::IAPResultEvent), [this](const JObjectPtr&) { CreditPayResults(); });
    }
    if (cb) cb();
}

void IAPModule::Ready() {
    CreditPayResults();
    // The price request waits in the callback because it is built from Products: it maps each
    // StoreID to the number of the product's type.
    UpdateProducts([this] {
        auto types = JObject::Make();
        for (const auto& [id, product] : Products) types->Add(product->StoreID, static_cast<int>(product->Type));
        if (NativeModule* native = Native()) native->UpdatePrice(types);
    });
    isADRemoved = engine::Prefs::GetInt(Game::Utils::Is_Ad_Remove, 0) > 0;
    isSuperFocus = engine::Prefs::GetInt(Game::Utils::Is_Super_Focus, 0) > 0;
    // Either sign is enough: the stored flag, or an unlocked level above 1.
    isPassFirstPlayer = engine::Prefs::GetInt(Game::Utils::FIRST_PLAYE, 0) > 0 || Game::Utils::GetUnLockLevel() > 1;
}

void IAPModule::CreditPayResults() {
    QuorvaPayOrder::GetPayResult([](const JArrayPtr& results) {
        Client* client = Client::Ins();
        if (client && client->IAP) client->IAP->UpdateResults(results, false);
    });
}

void IAPModule::OnPrices(const JObjectPtr& prices) {
    Client* client = Client::Ins();
    if (!client || !client->Config) return;
    const auto held = (*client->Config)["IAPPrice"];
    // New prices are merged into those already held because the configuration replaces "IAPPrice"
    // as a whole. With a price held for "a" and one arriving for "b", both remain; without the
    // merge "a" would be lost.
    JObjectPtr merged = held->IsObject() ? held->AsObject() : JObject::Make();
    if (prices) merged->Merge(*prices);
    auto layer = JObject::Make();
    layer->Set("IAPPrice", merged);
    client->Config->UpdateNativeConfig(layer);
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
    QuorvaPayOrder::GetOrderList(
        [cb = std::move(cb)](std::vector<std::shared_ptr<QuorvaPayOrder>> orders) {
            Client* client = Client::Ins();
            if (!client || !client->IAP) return;
            auto& products = client->IAP->Products;
            // The old list stays in use until the answer is here. Whoever still holds a product
            // from it keeps that object alive, but it is no longer the one in Products.
            products.clear();
            for (auto& order : orders) {
                // The id is read before the order is moved into the product, since the pointer is
                // empty afterwards.
                const int id = order->ID;
                if (products.contains(id)) {
                    engine::Debug::LogError("IAP: product id " + std::to_string(id) + " appears twice; the first is kept");
                    continue;
                }
                products.emplace(id, std::make_shared<IAPProduct>(std::move(order)));
            }
            if (cb) cb();
        },
        OfflineCatalogue());
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
    std::vector<std::shared_ptr<IAPProduct>> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // The list starts in ascending id order and the sort is stable, so equal indexes stay ordered
    // by id: ids 3 and 7 with index 1 and id 5 with index 0 give 5, 3, 7.
    std::ranges::stable_sort(list, {}, [](const auto& product) { return product->OrderIndex; });
    return list;
}

void IAPModule::UpdateResults(const JArrayPtr& result, bool isRestore) {
    (void)isRestore;
    if (!result || result->Count() == 0) return;
    int diamonds = 0;
    // Results of 100, "x" and 50 add up to 150, credited in a single AddDiamond call.
    for (const auto& item : *result) diamonds += item->IsNumber() ? item->AsInt() : 0;
    Game::Utils::AddDiamond(diamonds, engine::Vector3{});
}
