#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/rpc/RPCEvent.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCRouter.h"

namespace engine {
class WebSocketClient;
}

namespace framework::rpc {

// A request-and-reply client over one WebSocket connection: JSON frames "Req", "Push", "Resp",
// "Ping", "Pong" and "Kill", optionally AES-enciphered. Requests are sent one at a time in
// order (pushes queued before a request go out with it); server requests and pushes go to the
// handlers of Router. Everything, handlers and callbacks included, runs on the main thread in
// this component's Update: the socket's events only queue work for it.
class WsClient final : public engine::Behaviour {
public:
    static constexpr const char* ERR_OFFLINE = "与服务器的连接已断开";
    static constexpr const char* ERR_TIMEOUT = "请求超时";
    static constexpr std::int32_t PING_INTERVAL = 1;    // seconds between pings with AutoPing
    static constexpr std::int32_t PING_TIMEOUT = 30;    // seconds of silence before the link is dropped
    static constexpr std::int32_t REQ_TIMEOUT = 30;     // seconds a request waits for its reply
    static constexpr std::int32_t RECON_INTERVAL = 1;   // seconds before a reconnect attempt
    static constexpr std::int32_t RECON_TRY = 30;       // attempts before the longer interval
    static constexpr std::int32_t RECON_INTERVAL2 = 30; // seconds between attempts after that

    std::string URL;                      // "ws://" or "wss://" (peer verified) address
    std::string EncryptKey, EncryptIV;    // both set: frames are AESUtil text ciphers
    bool AutoReconnect = false;
    bool AutoPing = false;
    bool WriteLog = false;
    RPCRouter Router;
    RPCEvent<> OnConnected;
    RPCEvent<> OnClosed;
    RPCEvent<std::string> OnServerKill;
    std::int32_t Ping = 0;  // last measured round trip, milliseconds

    WsClient() = default;
    WsClient(const WsClient&) = delete;
    ~WsClient() override;

    // A new scene object "WsClient" with the component, kept across scene loads; not connected.
    static WsClient* Create();

    void Connect();
    void Close();
    [[nodiscard]] bool IsConnected() const;

    // Queued; requests go out one at a time, each after the reply to the one before.
    void Req(const std::string& action, foundation::json::JObjectPtr param, OnRPCResp cb);
    void Push(const std::string& action, foundation::json::JObjectPtr param);
    // Sent at once, ahead of the queue (when the link is not open, first once it opens).
    void ReqNow(const std::string& action, foundation::json::JObjectPtr param, OnRPCResp cb);
    void PushNow(const std::string& action, foundation::json::JObjectPtr param);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Work handed from the socket thread to the main thread.
    struct ActionQueue {
        std::mutex mutex;
        std::deque<std::function<void()>> actions;
        void Post(std::function<void()> action);
        std::function<void()> Take();
    };

    RPCReqPtr NewEntry(const std::string& action, foundation::json::JObjectPtr param, OnRPCResp cb);
    void Enqueue(RPCReqPtr entry);
    void SendNow(RPCReqPtr entry);
    void CheckToSend();
    void SendEntry(const RPCReqPtr& entry);
    void SendFrame(const foundation::json::JObject& frame);
    void Deliver(const RPCResp& resp);
    void FailLocally(const RPCReqPtr& req, const char* error);
    void FailQueuedRequests(const char* error);

    void Opened();
    void Receive(const std::string& text);
    void ReceiveRequest(const std::string& text, const foundation::json::JObject& frame, bool expectsReply);
    void ReceiveResponse(const std::string& text, const foundation::json::JObject& frame);
    void Closed(bool heardFromServer);
    void DropSocket();
    void CheckTimeOuts(double now);
    void RunQueuedActions();
    [[nodiscard]] static double Now();

    std::shared_ptr<ActionQueue> actionQueue_ = std::make_shared<ActionQueue>();
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // answers kept by handlers check it
    std::deque<RPCReqPtr> reqQueue_;     // waiting to be sent, in order
    std::deque<RPCReqPtr> nowQueue_;     // ReqNow and PushNow made while the link was not open
    std::map<std::int32_t, RPCReqPtr> sendingReq_;
    std::unique_ptr<engine::WebSocketClient> socket_;
    std::vector<std::unique_ptr<engine::WebSocketClient>> closing_;  // closed, sending what was queued
    bool open_ = false;       // the open event was handled and no close since
    int connection_ = 0;      // counts sockets made: events of an earlier one are ignored
    std::int32_t nowReqID_ = 0;
    std::int32_t connTry_ = 0;
    double lastPing_ = 0;
    double lastRecv_ = 0;     // real time of the last frame, or of the open; 0 while not open
    engine::TimerHandle reconnect_;
};

}  // namespace framework::rpc

// Usage:
//   auto* rpc = framework::rpc::WsClient::Create();
//   rpc->URL = "wss://game.example/rpc";
//   rpc->AutoReconnect = rpc->AutoPing = true;
//   rpc->Router.Register("Mail.New", [](const framework::rpc::RPCReqPtr& req) { ShowMail(req->Param); });
//   rpc->Connect();
//   rpc->Req("Shop.Buy", params, [](const framework::rpc::RPCResp& resp) { if (resp.Success()) Use(resp.Ret); });
