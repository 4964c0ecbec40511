#include "framework/gamecenter/QuorvaPayOrder.h"

#include <exception>

#include "engine/core/Debug.h"
#include "framework/gamecenter/GameCenterFiles.h"
#include "framework/gamecenter/QuorvaCenter.h"

namespace VyPlugin {
namespace {

using foundation::json::JArray;
using foundation::json::JArrayPtr;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JTokenPtr;
using OrderList = std::vector<std::shared_ptr<QuorvaPayOrder>>;

// "appId", "pkgType", "udid" and "uid" of the game-center client.
JObjectPtr IdentityParams() {
    const QuorvaConfig* config = QuorvaCenter::AppConfig();
    auto p = JObject::Make();
    p->Add("appId", config ? config->AppID() : std::string());
    p->Add("pkgType", config ? config->PkgType() : std::string());
    p->Add("udid", config ? config->UDID() : std::string());
    p->Add("uid", QuorvaCenter::CurUid());
    return p;
}

OrderList ReadOrders(const JTokenPtr& list, bool offline) {
    OrderList orders;
    if (!list || !list->IsArray()) return orders;
    int position = 0;
    for (const JTokenPtr& element : *list->AsArray()) {
        try {
            auto order = std::make_shared<QuorvaPayOrder>(element->AsObject());
            order->isOffine = offline;
            orders.push_back(std::move(order));
        } catch (const std::exception& error) {
            engine::Debug::LogError("[QuorvaCenter] order " + std::to_string(position) + " skipped: " + error.what());
        }
        ++position;
    }
    return orders;
}

}  // namespace

QuorvaPayOrder::QuorvaPayOrder(const JObjectPtr& data)
    : ID((*data)["id"]->AsInt()),
      Name((*data)["name"]->AsString()),
      Payload((*data)["payload"]->AsArray()),
      Info((*data)["info"]->AsObject()),
      UsPrice((*data)["usPrice"]->AsFloat()),
      CnPrice((*data)["cnPrice"]->AsFloat()),
      OrderIndex((*data)["order"]->AsInt()),
      StoreID((*data)["googlePlayID"]->OptString("")) {}

JObjectPtr QuorvaPayOrder::ToJson() {
    auto json = JObject::Make();
    json->Add("id", ID);
    json->Add("name", Name);
    json->Add("storeID", StoreID);
    json->Add("uid", QuorvaCenter::CurUid());
    json->Add("usPrice", UsPrice);
    json->Add("cnPrice", CnPrice);
    return json;
}

void QuorvaPayOrder::GetOrderList(std::function<void(OrderList)> callback, const std::string& offineIAP) {
    if (!offineIAP.empty()) {
        callback(ReadOrders(JArray::OptParse(offineIAP), true));
        return;
    }
    QuorvaCenter::RequestAPI("Order.GetList", IdentityParams(),
                             [callback = std::move(callback)](const auto&, const auto&, const JTokenPtr& ret) {
                                 callback(ReadOrders(ret, false));
                             });
}

void QuorvaPayOrder::StartPay(int count, const JObjectPtr& otherInfo, const NativePayFunc& nativePayFunc,
                              PayCallback callback) {
    const std::string desc = (*otherInfo)["desc"]->OptString("");
    const int type = (*otherInfo)["productType"]->OptInt(0);
    if (isOffine) {
        JObjectPtr data = ToJson();
        data->Add("count", count);
        data->Add("desc", desc);
        data->Add("type", type);
        nativePayFunc(data, std::move(callback));
        return;
    }
    JObjectPtr p = IdentityParams();
    p->Add("id", ID);
    p->Add("count", count);
    p->Add("payType", (*otherInfo)["payType"]->OptString(""));
    QuorvaCenter::RequestAPI(
        "Order.CreateOrder", p,
        [self = ToJson(), count, desc, type, nativePayFunc, callback = std::move(callback)](
            const auto&, const auto&, const JTokenPtr& ret) {
            if (!ret || !ret->IsObject()) {
                callback(nullptr);
                return;
            }
            const JObject& created = *ret->AsObject();
            auto data = JObject::Make();
            data->Set("id", (*self)["id"]);
            data->Set("name", (*self)["name"]);
            data->Set("storeID", (*self)["storeID"]);
            data->Set("uid", (*self)["uid"]);
            data->Add("usPrice", created["usPrice"]->OptDouble(0));
            data->Add("cnPrice", created["cnPrice"]->OptDouble(0));
            data->Add("orderId", created["orderId"]->OptString(""));
            data->Add("count", count);
            data->Add("desc", desc);
            data->Add("type", type);
            data->Set("ext", created["ext"]->IsObject() ? created["ext"] : JObject::Make());
            nativePayFunc(data, callback);
        });
}

void QuorvaPayOrder::GetPayResult(std::function<void(const JArrayPtr&)> callback) {
    QuorvaCenter::RequestAPI("Order.GetPayResult", IdentityParams(),
                             [callback = std::move(callback)](const auto&, const auto&, const JTokenPtr& ret) {
                                 if (!ret || !ret->IsArray()) {
                                     callback(nullptr);
                                     return;
                                 }
                                 callback(GoodsOfNewResults(*ret->AsArray()));
                             });
}

JArrayPtr QuorvaPayOrder::GoodsOfNewResults(const JArray& results) {
    const std::filesystem::path paidFile = GameCenterFiles::Path(PATH_PAID);
    const JArrayPtr handedOut = GameCenterFiles::ReadArray(paidFile);
    const std::size_t known = handedOut->Count();
    auto goods = JArray::Make();
    for (const JTokenPtr& paid : results) {
        if (!paid->IsObject()) continue;
        if (const JTokenPtr orderId = (*paid)["orderId"]; orderId->IsString()) {
            if (handedOut->Contains(orderId)) continue;
            handedOut->Add(orderId->AsString());
        }
        const JArrayPtr payload = (*paid)["payload"]->OptArray();
        const int times = (*paid)["count"]->OptInt(0);
        for (int i = 0; i < times; ++i)
            for (const JTokenPtr& item : *payload) goods->Add(item);
    }
    if (static_cast<std::size_t>(handedOut->Count()) != known) GameCenterFiles::Write(paidFile, *handedOut);
    return goods;
}

}  // namespace VyPlugin
