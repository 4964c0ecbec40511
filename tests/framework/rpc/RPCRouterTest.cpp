/*
 * Checks how the router maps "Module.Method" names to handlers, and how traffic lines are written
 * for the log. Handlers are looked up and called directly, without a connection, and each one is
 * recognized by the text it answers with.
 */
#include "framework/rpc/RPCRouter.h"

#include <gtest/gtest.h>

#include "framework/rpc/RPCTrafficLog.h"

namespace {

using framework::rpc::OnRPCReq;
using framework::rpc::RPCInvokeAttribute;
using framework::rpc::RPCReqPtr;
using framework::rpc::RPCRouter;

// Turns a lookup into a text that can be compared: "none" for an empty handler, otherwise the
// handler's answer. The answer is returned as soon as the handler is done, so this suits only
// handlers that respond before they return.
std::string Called(const OnRPCReq& handler) {
    if (!handler) return "none";
    auto req = std::make_shared<framework::rpc::RPCReq>();
    std::string answer;
    req->OnResp = [&](const framework::rpc::RPCResp& resp) { answer = resp.Ret->AsString(); };
    handler(req);
    return answer;
}

// The text is captured by value because the handler stays in the router after this call.
OnRPCReq Answering(std::string text) {
    return [text](const RPCReqPtr& req) { req->RetSuccess(foundation::json::JToken::Create(text)); };
}

class Mailbox {
public:
    // The table is built inside the class, which is what allows it to take the addresses of the
    // private methods.
    static std::vector<RPCInvokeAttribute<Mailbox>> RPCInvoke() { return {{"Read", &Mailbox::Read}, {"Count", &Mailbox::Count}}; }
    int reads = 0;

private:
    void Read(const RPCReqPtr& req) {
        ++reads;
        req->RetSuccess(foundation::json::JToken::Create("read"));
    }
    void Count(const RPCReqPtr& req) { req->RetSuccess(foundation::json::JToken::Create(std::to_string(reads))); }
};

TEST(RPCRouterTest, ActionsMustBeModuleDotMethod) {
    RPCRouter router;
    // Exactly one dot is accepted: these have none, two, none in an empty text, and three.
    for (const std::string bad : {"Shop", "Shop.Buy.Now", "", "a.b.c.d"}) {
        try {
            router.Register(bad, Answering("x"));
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "RPC action should be Module.Method") << bad;
        }
        // Looking up a malformed name does not throw; it gives an empty handler.
        EXPECT_FALSE(router.Get(bad)) << bad;
    }
}

TEST(RPCRouterTest, HandlersAreFoundReplacedAndRemovedByModuleAndMethod) {
    RPCRouter router;
    router.Register("Shop.Buy", Answering("buy"));
    // The two-part form and the dotted form fill the same table, so both are found by the dotted
    // name.
    router.Register("Shop", "Sell", Answering("sell"));
    router.Register("Mail.Read", Answering("mail"));
    EXPECT_EQ(Called(router.Get("Shop.Buy")), "buy");
    EXPECT_EQ(Called(router.Get("Shop.Sell")), "sell");
    EXPECT_EQ(Called(router.Get("Shop.Steal")), "none");
    EXPECT_EQ(Called(router.Get("Bank.Buy")), "none");
    EXPECT_EQ(Called(router.Get("ShopBuy")), "none");

    // Registering a name again replaces its handler without an error.
    router.Register("Shop", "Buy", Answering("buy again"));
    EXPECT_EQ(Called(router.Get("Shop.Buy")), "buy again");
    router.Remove("Shop", "Buy");
    EXPECT_EQ(Called(router.Get("Shop.Buy")), "none");
    EXPECT_EQ(Called(router.Get("Shop.Sell")), "sell");
    // Without a method name the whole module goes, and other modules stay.
    router.Remove("Shop");
    EXPECT_EQ(Called(router.Get("Shop.Sell")), "none");
    EXPECT_EQ(Called(router.Get("Mail.Read")), "mail");
    router.RemoveAll();
    EXPECT_EQ(Called(router.Get("Mail.Read")), "none");
}

TEST(RPCRouterTest, MarkedMethodsOfAnObjectAreBoundUnderTheirNames) {
    RPCRouter router;
    Mailbox mailbox;
    router.Register("Mail", mailbox);
    EXPECT_EQ(Called(router.Get("Mail.Read")), "read");
    // The count is 1 because Read ran just before on the same object. A handler bound to a copy
    // would leave mailbox.reads at 0.
    EXPECT_EQ(Called(router.Get("Mail.Count")), "1");
    EXPECT_EQ(mailbox.reads, 1);
}

TEST(RPCTrafficLogTest, ParametersAndResultsAreShownOnlyWhenAsked) {
    using framework::rpc::TrafficLine;
    const auto param = foundation::json::JObject::Parse(R"({"card":"1234"})");
    const auto result = foundation::json::JToken::Create("secret");
    EXPECT_EQ(TrafficLine(">>", "Pay.Do", param, true), R"([WS] >> Pay.Do P:{"card":"1234"})");
    EXPECT_EQ(TrafficLine(">>", "Pay.Do", param, false), "[WS] >> Pay.Do");
    EXPECT_EQ(TrafficLine("<<", "Pay.Do", param, std::string("denied"), result, true),
              R"([WS] << Pay.Do P:{"card":"1234"} -> E:denied R:secret)");
    // With values hidden, parameters and result are both left out, but the error part remains,
    // empty when there was no error.
    EXPECT_EQ(TrafficLine("<<", "Pay.Do", param, std::nullopt, result, false), "[WS] << Pay.Do -> E:");
#ifdef NDEBUG
    // Builds with NDEBUG keep parameters and results out of the log; other builds show them.
    EXPECT_FALSE(framework::rpc::kTrafficShowsValues);
#else
    EXPECT_TRUE(framework::rpc::kTrafficShowsValues);
#endif
}

}  // namespace
