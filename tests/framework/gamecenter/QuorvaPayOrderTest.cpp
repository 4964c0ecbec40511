/*
 * Takes purchases through their whole course: listing the orders, starting a payment and
 * collecting the goods that were paid for. A list comes from the service or from an offline
 * catalogue text, and that choice later decides whether StartPay first creates an order at the
 * service or goes straight to the pay function. Goods are collected by a separate call, which
 * gives an order's payload once. The helpers wrap the callbacks into return values by stepping the
 * engine until an answer has come.
 */
#include "framework/gamecenter/QuorvaPayOrder.h"

#include <gtest/gtest.h>

#include "tests/framework/gamecenter/GameCenterFixture.h"
#include "tests/support/HttpTestServer.h"

namespace gamecenter_test {
namespace {

using foundation::json::JArrayPtr;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using VyPlugin::QuorvaCenter;
using VyPlugin::QuorvaPayOrder;
using OrderList = std::vector<std::shared_ptr<QuorvaPayOrder>>;

// The second entry has neither a name nor a type in its info, and it is the one the list leaves
// out. The third has no store id, which is allowed and reads as "".
constexpr const char* kCatalogue = R"([
  {"id":1,"name":"pack","payload":[100],"info":{"name":"Pack","type":0},"usPrice":0.99,"cnPrice":6,"order":2,
   "googlePlayID":"store.pack"},
  {"id":2,"payload":[200],"info":{},"usPrice":1.99,"cnPrice":12,"order":1},
  {"id":3,"name":"ads","payload":[1001],"info":{"type":1},"usPrice":2.99,"cnPrice":18,"order":3}
])";

class QuorvaPayOrderTest : public GameCenterTest {
protected:
    // The account is set here because the payment data carries its uid.
    QuorvaPayOrderTest() {
        peer.SetCatalogue(kCatalogue);
        QuorvaCenter::Init(config);
        QuorvaCenter::SetAccount("device-1", "none");
    }

    OrderList List(const std::string& offline) {
        // The optional tells an empty list from an answer that has not come yet.
        std::optional<OrderList> list;
        QuorvaPayOrder::GetOrderList([&](OrderList orders) { list = std::move(orders); }, offline);
        StepUntil([&] { return list.has_value(); });
        return list.value_or(OrderList{});
    }

    JArrayPtr PayResult() {
        // A null array is a valid answer, so the wait is for the optional to be filled, not for a
        // pointer that is not null.
        std::optional<JArrayPtr> result;
        QuorvaPayOrder::GetPayResult([&](const JArrayPtr& goods) { result = goods; });
        StepUntil([&] { return result.has_value(); });
        return result.value_or(nullptr);
    }

    // Session and login events reach the same peer, so the paths are filtered. Each match adds 1,
    // as true converts to 1.
    [[nodiscard]] std::size_t OrderRequests() {
        std::size_t count = 0;
        for (const auto& request : peer.server().Requests()) count += request.path.starts_with("/api/order/");
        return count;
    }

    static JObjectPtr OtherInfo() {
        auto info = JObject::Make();
        info->Add("productType", 0);
        info->Add("desc", "a pack");
        info->Add("payType", "test");
        return info;
    }
};

TEST_F(QuorvaPayOrderTest, AnUnreadableOrderIsSkippedAndTheListStillArrives) {
    // An empty text asks the service; any other text is read as the catalogue itself.
    for (const std::string& offline : {std::string(), std::string(kCatalogue)}) {
        SCOPED_TRACE(offline.empty() ? "service" : "offline");
        // Without this the second round could find the message logged by the first.
        log.Clear();
        const OrderList orders = List(offline);
        ASSERT_EQ(orders.size(), 2u);
        EXPECT_EQ(orders[0]->ID, 1);
        EXPECT_EQ(orders[0]->Name, "pack");
        EXPECT_EQ(orders[0]->StoreID, "store.pack");
        EXPECT_FLOAT_EQ(orders[0]->UsPrice, 0.99f);
        EXPECT_EQ(orders[0]->OrderIndex, 2);
        EXPECT_EQ(orders[1]->ID, 3);
        EXPECT_EQ(orders[1]->StoreID, "");
        EXPECT_EQ(orders[0]->isOffine, !offline.empty());
        // The number is not the id: the entry with id 1 was read, the one with id 2 was skipped.
        EXPECT_TRUE(log.Contains("order 1 skipped", engine::LogLevel::Error));
    }
    // Text that cannot be read gives an empty list and does not fall back on the service, as the
    // count below confirms.
    EXPECT_EQ(List("not json").size(), 0u);
    EXPECT_EQ(OrderRequests(), 1u);  // only the service list asked
}

TEST_F(QuorvaPayOrderTest, AnOfflinePurchaseGoesToThePayFunctionAtOnce) {
    const OrderList orders = List(kCatalogue);
    JObjectPtr sent;
    // The pay function runs inside StartPay, so `sent` is checked without stepping the engine.
    orders[0]->StartPay(1, OtherInfo(), [&](const JObjectPtr& data, auto callback) {
        sent = data;
        callback(JObject::Make());
    }, [](const JObjectPtr&) {});
    ASSERT_TRUE(sent);
    // No "orderId" appears, since no order was created. "type" comes from the productType passed
    // in, and the price 6 is written as 6.0.
    EXPECT_EQ(sent->ToString(),
              R"({"id":1,"name":"pack","storeID":"store.pack","uid":"device-1","usPrice":0.99,"cnPrice":6.0,)"
              R"("count":1,"desc":"a pack","type":0})");
    EXPECT_EQ(OrderRequests(), 0u);
}

TEST_F(QuorvaPayOrderTest, AnOnlineOrderIsCreatedPaidByTheStoreAndItsGoodsHandedOutOnce) {
    const OrderList orders = List("");
    JObjectPtr sent;
    std::optional<JObjectPtr> answer;
    orders[0]->StartPay(2, OtherInfo(), [&](const JObjectPtr& data, auto callback) {
        sent = data;
        callback(nullptr);
    }, [&](const JObjectPtr& result) { answer = result; });
    StepUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["orderId"]->OptString(""), "order-1");
    EXPECT_EQ((*sent)["count"]->OptInt(0), 2);
    EXPECT_EQ((*sent)["type"]->OptInt(-1), 0);
    // The price is kept as a float, so as a double it is a little off 0.99.
    EXPECT_NEAR((*sent)["usPrice"]->OptDouble(0), 0.99, 1e-6);
    const std::string notifyUrl = (*(*sent)["ext"])["notifyUrl"]->OptString("");
    EXPECT_EQ(notifyUrl, peer.BaseUrl() + "/store/paid?orderId=order-1");
    const auto create = peer.server().Requests();
    EXPECT_NE(create.back().inflatedBody.value_or("").find(R"("id":1,"count":2,"payType":"test")"), std::string::npos);

    // An unpaid order gives an empty array, not null.
    EXPECT_EQ(PayResult()->ToString(), "[]");  // not paid yet
    ASSERT_TRUE(peer.MarkPaid("order-1"));
    // The payload [100] is repeated for the count of 2.
    EXPECT_EQ(PayResult()->ToString(), "[100,100]");
    EXPECT_EQ(PayResult()->ToString(), "[]");
}

TEST_F(QuorvaPayOrderTest, AnOrderTheServiceCannotCreateAnswersNone) {
    OrderList orders = List(kCatalogue);
    // The offline list gives an order without asking the service. Clearing the flag sends it down
    // the online path, where the id 99 is not in the catalogue and creation fails.
    orders[0]->isOffine = false;
    orders[0]->ID = 99;
    bool payCalled = false;
    std::optional<JObjectPtr> answer;
    orders[0]->StartPay(1, OtherInfo(), [&](const JObjectPtr&, auto) { payCalled = true; },
                        [&](const JObjectPtr& result) { answer = result; });
    StepUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(payCalled);
    // An optional that holds a null pointer equals this, while an empty one would not, so the
    // callback must really have been given null.
    EXPECT_EQ(answer, JObjectPtr());
}

TEST_F(QuorvaPayOrderTest, PayResultsRepeatEachPayloadByItsCount) {
    testing_support::HttpTestServer scripted;
    QuorvaCenter::SetBaseURL(scripted.Url(""));
    scripted.SetReply("/api/order/getpayresult",
                      {.body = R"({"P":[{"payload":["a","b"],"count":2},{"payload":["c"],"count":0},7]})"});
    // The count 2 repeats the whole payload in order, the count 0 gives nothing, and the 7 is
    // passed over because it is not an object.
    EXPECT_EQ(PayResult()->ToString(), R"(["a","b","a","b"])");
    scripted.SetReply("/api/order/getpayresult", {.body = R"({"P":{}})"});
    // A result that is not an array gives null, which a caller can tell from an empty list of
    // goods.
    EXPECT_EQ(PayResult(), JArrayPtr());
}

TEST_F(QuorvaPayOrderTest, AnOrderListedAgainGivesItsGoodsOnlyOnce) {
    testing_support::HttpTestServer scripted;
    QuorvaCenter::SetBaseURL(scripted.Url(""));
    scripted.SetReply("/api/order/getpayresult",
                      {.body = R"({"P":[{"orderId":"o1","payload":[100],"count":1},{"payload":[5],"count":1}]})"});
    // The order with an id gives 100 and the one without gives 5; on the next call the id is
    // recognised and 100 is left out.
    EXPECT_EQ(PayResult()->ToString(), "[100,5]");
    EXPECT_EQ(PayResult()->ToString(), "[5]");  // without an id nothing tells a repeat
    QuorvaCenter::ResetProcessState();           // also in a later process
    // The reset clears what is in memory, so the order must be recognised from something stored
    // beyond it.
    EXPECT_EQ(PayResult()->ToString(), "[5]");
}

}  // namespace
}  // namespace gamecenter_test
