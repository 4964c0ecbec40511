/*
 * Sends API calls to an HTTP server with scripted replies and checks both the request on the wire
 * and how the reply reaches the callback. A test sets the reply for a path, makes the call, then
 * steps the engine until the callback has run. The paths are the action names in lower case with a
 * slash for the dot, so "Order.GetPayResult" is answered by the reply set for
 * "/api/order/getpayresult".
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/framework/gamecenter/GameCenterFixture.h"
#include "tests/support/HttpTestServer.h"

namespace gamecenter_test {
namespace {

using foundation::json::JObject;
using foundation::json::JTokenPtr;
using testing_support::HttpTestReply;
using VyPlugin::QuorvaCenter;

// What one API callback received.
struct Answer {
    // Needed as a flag of its own, because a callback may leave both errors empty and the result
    // text empty too.
    bool called = false;
    std::optional<std::string> netErr, err;
    std::string ret;  // the result's text; "none" for the none token
};

class QuorvaCenterApiTest : public GameCenterTest {
protected:
    // Runs after the base constructor, which has set the peer's address, so this one takes its
    // place.
    QuorvaCenterApiTest() { QuorvaCenter::SetBaseURL(server.Url("")); }

    // Turns the callback into a return value. The callback writes to a local by reference, so the
    // stepping has to last until `called` is set.
    Answer Request(std::string_view action, const foundation::json::JObjectPtr& p) {
        Answer answer;
        QuorvaCenter::RequestAPI(action, p, [&](const auto& netErr, const auto& err, const JTokenPtr& ret) {
            // A null result becomes "" and a none token "none", so a test can tell "no result"
            // from "a result that is none".
            answer = {true, netErr, err, ret ? (ret->IsNone() ? "none" : ret->ToString()) : ""};
        });
        StepUntil([&] { return answer.called; });
        return answer;
    }

    testing_support::HttpTestServer server;
};

TEST_F(QuorvaCenterApiTest, AnActionIsARawDeflatedPostToItsLowerCasePath) {
    server.SetReply("/api/order/getpayresult", {.body = R"({"P":[1]})"});
    auto p = JObject::Make();
    p->Add("uid", "u");
    const Answer answer = Request("Order.GetPayResult", p);
    EXPECT_EQ(answer.ret, "[1]");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Content-Encoding"), "deflate");
    EXPECT_EQ(request.Header("Transfer-Encoding"), "");
    // A body that did not inflate becomes "" here and fails the comparison.
    EXPECT_EQ(request.inflatedBody.value_or(""), R"({"P":{"uid":"u"}})");
}

TEST_F(QuorvaCenterApiTest, RepliesAreClassifiedByTheirKind) {
    struct Case {
        HttpTestReply reply;
        std::optional<std::string> netErr, err;
        std::string ret;
    };
    // "E" counts as an error when it is text: "bad code" wins over the "P" beside it, while 5 is
    // passed over and "P" is delivered. An object with neither gives none, and a reply that is not
    // an object is a format error. A 500 status is reported as a network error, with its body left
    // unparsed.
    const std::vector<Case> cases{
        {{.body = R"({"P":{"a":1}})"}, {}, {}, R"({"a":1})"},
        {{.body = R"({"E":"bad code","P":1})"}, {}, "bad code", ""},
        {{.body = R"({"E":5,"P":true})"}, {}, {}, "True"},
        {{.body = R"({})"}, {}, {}, "none"},
        {{.body = R"([1,2])"}, {}, "Response format error!", ""},
        {{.body = "not json"}, {}, "Response format error!", ""},
        {{.status = 500, .body = "oops"}, "HTTP 500", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        server.SetReply("/api/client/useredeemcode", c.reply);
        const Answer answer = Request("Client.UseRedeemCode", JObject::Make());
        ASSERT_TRUE(answer.called);
        // Just the presence of a network error is compared, not its wording.
        EXPECT_EQ(answer.netErr.has_value(), c.netErr.has_value());
        EXPECT_EQ(answer.err, c.err);
        EXPECT_EQ(answer.ret, c.ret);
    }
}

TEST_F(QuorvaCenterApiTest, ACallbackThatThrowsIsLogged) {
    server.SetReply("/api/report/alive", {.body = R"({"P":{}})"});
    bool called = false;
    QuorvaCenter::RequestAPI("Report.Alive", JObject::Make(), [&](const auto&, const auto&, const auto&) {
        // Set before the throw, or the wait below would never see its condition met.
        called = true;
        throw std::runtime_error("listener broke");
    });
    StepUntil([&] { return called; });
    EXPECT_TRUE(log.Contains("listener broke", engine::LogLevel::Error));
}

TEST_F(QuorvaCenterApiTest, TheFeedbackBadgeIsFalseUnlessTheServiceSaysTrue) {
    struct Case {
        std::string body;
        bool badge;
    };
    // The text "true" is not the boolean true, and a reply without "P" counts as false.
    for (const Case& c : std::vector<Case>{{R"({"P":true})", true}, {R"({"P":"true"})", false}, {R"({})", false}}) {
        server.SetReply("/api/feedback/redpoint", {.body = c.body});
        std::optional<bool> badge;
        QuorvaCenter::CheckFeedbackRedPoint("ignored", [&](bool on) { badge = on; });
        StepUntil([&] { return badge.has_value(); });
        EXPECT_EQ(badge, c.badge) << c.body;
    }
    QuorvaCenter::SetBaseURL("http://127.0.0.1:1");  // nothing listens there
    std::optional<bool> badge;
    // A failed connection still calls back, with false, so a caller is not left waiting.
    QuorvaCenter::CheckFeedbackRedPoint("u", [&](bool on) { badge = on; });
    StepUntil([&] { return badge.has_value(); });
    EXPECT_EQ(badge, false);
}

}  // namespace
}  // namespace gamecenter_test
