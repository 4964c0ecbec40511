/*
 * Plays the game centre over HTTP: it takes deflated POST bodies of the form {"P": ...} and
 * answers with "P" for a result or "E" for an error. Tests set the state through the setters, and
 * Handle reads and changes it, both under one mutex. A purchase passes through three requests:
 * creating an order, marking it paid at the store address, and collecting it from the pay result.
 * Uploads and order ids are kept for tests to inspect.
 */
#include "tests/support/GameCenterPeer.h"

#include <exception>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace testing_support {
namespace {

using foundation::json::JArray;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JToken;
using foundation::json::JTokenPtr;

HttpTestReply Json(const JObject& body) {
    return {.status = 200, .body = body.ToString(), .contentType = "application/json"};
}

HttpTestReply Result(const JTokenPtr& result) {
    const auto body = JObject::Make();
    body->Set("P", result);
    return Json(*body);
}

// Refusals by the service itself still carry status 200; the client has to look for "E".
HttpTestReply Error(const std::string& text) {
    const auto body = JObject::Make();
    body->Add("E", text);
    return Json(*body);
}

// A batch is taken when every entry is an object with a "type" text.
bool IsValidBatch(const JTokenPtr& logs) {
    // An empty array passes, as there is no entry to fail.
    if (!logs->IsArray()) return false;
    for (const JTokenPtr& entry : *logs->AsArray())
        if (!entry->IsObject() || !(*entry)["type"]->IsString()) return false;
    return true;
}

// Returns the raw text after the first "name=", without percent-decoding, or an empty string if
// absent. For "/store/paid?orderId=order-1" and "orderId" it gives "order-1".
std::string QueryValue(const std::string& target, const std::string& name) {
    const std::size_t at = target.find(name + "=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 1;
    // Without a following "&", find gives npos; the difference is then a huge count, which substr
    // cuts to the end of the text.
    return target.substr(start, target.find('&', start) - start);
}

// Each action listed here needs its branch in Handle, because the code at the end of Handle
// answers whatever no branch took as a redeem code.
constexpr const char* kActions[] = {"report/upload", "report/alive",      "feedback/redpoint", "order/getlist",
                                    "order/createorder", "order/getpayresult", "client/useredeemcode"};

}  // namespace

GameCenterPeer::GameCenterPeer(int port) : server_(port) {
    for (const char* action : kActions)
        server_.SetHandler(std::string("/api/") + action,
                           [this, action](const HttpTestRequest& request) { return Handle(action, request); });
    // This route bypasses Handle, so it needs no deflated body, and MarkPaid takes the lock
    // itself.
    server_.SetHandler("/store/paid", [this](const HttpTestRequest& request) {
        return MarkPaid(QueryValue(request.target, "orderId")) ? HttpTestReply{.body = "paid"}
                                                               : HttpTestReply{.status = 404, .body = "no such order"};
    });
}

std::string GameCenterPeer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

void GameCenterPeer::SetHeartbeat(int seconds) {
    std::lock_guard lock(mutex_);
    hbTime_ = seconds;
}

void GameCenterPeer::SetConfig(std::string configJson) {
    std::lock_guard lock(mutex_);
    configJson_ = std::move(configJson);
}

// Applies to the next valid uploads: with a count of 2, two are refused with this text and the
// third is accepted.
void GameCenterPeer::FailUploads(int count, std::string error) {
    std::lock_guard lock(mutex_);
    failUploads_ = count;
    failText_ = std::move(error);
}

void GameCenterPeer::SetCatalogue(std::string ordersJson) {
    std::lock_guard lock(mutex_);
    catalogueJson_ = std::move(ordersJson);
}

void GameCenterPeer::SetRedPoint(bool on) {
    std::lock_guard lock(mutex_);
    redPoint_ = on;
}

void GameCenterPeer::AddRedeemCode(std::string code, int amount) {
    std::lock_guard lock(mutex_);
    // Adding a code again replaces its amount, and revives it if it was already redeemed.
    redeemCodes_[std::move(code)] = amount;
}

bool GameCenterPeer::MarkPaid(const std::string& orderId) {
    std::lock_guard lock(mutex_);
    const auto it = orders_.find(orderId);
    // An unknown id changes nothing and leads to the 404 above. Paying twice is harmless, as the
    // flag is simply set again.
    if (it == orders_.end()) return false;
    it->second.paid = true;
    return true;
}

// Returns a copy made under the lock, so the caller can go through it while requests keep
// arriving.
std::vector<std::string> GameCenterPeer::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

int GameCenterPeer::AliveCount() const {
    std::lock_guard lock(mutex_);
    return alives_;
}

std::vector<std::string> GameCenterPeer::CreatedOrderIds() const {
    std::lock_guard lock(mutex_);
    return orderIds_;
}

HttpTestReply GameCenterPeer::Handle(const std::string& action, const HttpTestRequest& request) {
    // Malformed requests get status 400, unlike refusals by the service, and leave the state
    // untouched.
    if (request.method != "POST" || !request.inflatedBody) return {.status = 400, .body = "a deflated POST body"};
    JObjectPtr params;
    try {
        const JObjectPtr body = JObject::Parse(*request.inflatedBody);
        // Unparsable JSON and a "P" that is not an object both leave params null and share the
        // reply below.
        if (body && (*body)["P"]->IsObject()) params = (*body)["P"]->AsObject();
    } catch (const std::exception&) {
    }
    if (!params) return {.status = 400, .body = "a body {\"P\": {...}}"};

    // Held for the rest of the request, so checking and changing an order or a code is one step.
    // BaseUrl, used below, takes no lock.
    std::lock_guard lock(mutex_);
    if (action == "report/upload") {
        // Checked before the planned failures, so a bad batch does not use one up.
        if (!IsValidBatch((*params)["logs"])) return Error(kRejected);
        if (failUploads_ > 0) {
            --failUploads_;
            return Error(failText_);
        }
        // Reached by accepted batches only; refused ones are not recorded.
        uploads_.push_back(params->ToString());
        auto result = JObject::Make();
        result->Add("hbTime", hbTime_);
        result->Set("config", JObject::OptParse(configJson_));
        return Result(result);
    }
    if (action == "report/alive") {
        ++alives_;
        return Result(JObject::Make());
    }
    if (action == "feedback/redpoint") return Result(JToken::Create(redPoint_));
    if (action == "order/getlist") return Result(JArray::OptParse(catalogueJson_));
    if (action == "order/createorder") {
        const int id = (*params)["id"]->OptInt(-1);
        const auto catalogue = JArray::OptParse(catalogueJson_);
        for (const JTokenPtr& entry : *catalogue) {
            // The defaults differ, -1 against -2, so a request without an id does not match a
            // catalogue entry without one.
            if (!entry->IsObject() || (*entry)["id"]->OptInt(-2) != id) continue;
            // Numbered by the orders created so far: "order-1", then "order-2".
            const std::string orderId = "order-" + std::to_string(orderIds_.size() + 1);
            // The payload is stored with the order, so a later SetCatalogue does not change what
            // was bought.
            orders_[orderId] = {.id = id, .count = (*params)["count"]->OptInt(1),
                                .payloadJson = (*entry)["payload"]->OptArray()->ToString()};
            orderIds_.push_back(orderId);
            auto created = JObject::Make();
            created->Set("usPrice", (*entry)["usPrice"]);
            created->Set("cnPrice", (*entry)["cnPrice"]);
            created->Add("orderId", orderId);
            auto ext = JObject::Make();
            // Requesting this address marks the order paid through the store route.
            ext->Add("notifyUrl", BaseUrl() + "/store/paid?orderId=" + orderId);
            created->Set("ext", ext);
            return Result(created);
        }
        return Error("No such order");
    }
    if (action == "order/getpayresult") {
        auto results = JArray::Make();
        // Going through orderIds_ delivers in order of creation.
        for (const std::string& orderId : orderIds_) {
            Order& order = orders_[orderId];
            if (!order.paid || order.delivered) continue;
            // Set as the reply is built, so a paid order is handed out once and a second poll
            // leaves it out.
            order.delivered = true;
            auto result = JObject::Make();
            result->Add("orderId", orderId);
            result->Set("payload", JArray::OptParse(order.payloadJson));
            result->Add("count", order.count);
            results->Add(result);
        }
        return Result(results);
    }
    // client/useredeemcode: each code once.
    const auto code = redeemCodes_.find((*params)["code"]->OptString(""));
    if (code == redeemCodes_.end()) return Error("Invalid redeem code");
    auto grant = JObject::Make();
    grant->Add("amount", code->second);
    // The amount has to be read before this, since erasing invalidates the iterator.
    redeemCodes_.erase(code);
    auto result = JArray::Make();
    result->Add(grant);
    return Result(result);
}

}  // namespace testing_support
