#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/HttpTestServer.h"

namespace testing_support {

// A game-center service on 127.0.0.1 that speaks the client's API: POSTs to "/api/<module>/<method>"
// whose raw-deflated body is {"P": parameters}, answered by {"P": result} or {"E": error}. It keeps
// the uploaded entries, answers uploads with the heartbeat interval and configuration it is given,
// serves an order catalogue, creates orders, and hands out the goods of each paid order once.
// A store marks an order paid by a POST to the "notifyUrl" in the created order's "ext".
class GameCenterPeer {
public:
    static constexpr const char* kRejected = "Report rejected";  // a batch it will never accept

    explicit GameCenterPeer(int port = 0);

    [[nodiscard]] std::string BaseUrl() const;  // "http://127.0.0.1:<port>"
    [[nodiscard]] int port() const { return server_.port(); }
    [[nodiscard]] HttpTestServer& server() { return server_; }

    // What upload replies carry; "config" is JSON text of an object.
    void SetHeartbeat(int seconds);
    void SetConfig(std::string configJson);
    // The next `count` uploads are answered with this service error.
    void FailUploads(int count, std::string error);
    // The order catalogue: JSON text of an array of order objects.
    void SetCatalogue(std::string ordersJson);
    void SetRedPoint(bool on);
    void AddRedeemCode(std::string code, int amount);
    // Marks a created order paid, as a store's notification does; false for an unknown order.
    bool MarkPaid(const std::string& orderId);

    // Each accepted upload's parameters as JSON text, in arrival order.
    [[nodiscard]] std::vector<std::string> Uploads() const;
    [[nodiscard]] int AliveCount() const;
    [[nodiscard]] std::vector<std::string> CreatedOrderIds() const;

private:
    struct Order {
        int id = 0;
        int count = 0;
        std::string payloadJson;
        bool paid = false;
        bool delivered = false;
    };

    [[nodiscard]] HttpTestReply Handle(const std::string& action, const HttpTestRequest& request);

    mutable std::mutex mutex_;
    int hbTime_ = 0;
    std::string configJson_ = "{}";
    int failUploads_ = 0;
    std::string failText_;
    std::string catalogueJson_ = "[]";
    bool redPoint_ = false;
    std::map<std::string, int> redeemCodes_;
    std::vector<std::string> uploads_;
    int alives_ = 0;
    std::map<std::string, Order> orders_;  // by order id
    std::vector<std::string> orderIds_;    // in creation order
    HttpTestServer server_;                // last: its thread calls into the members above
};

}  // namespace testing_support
