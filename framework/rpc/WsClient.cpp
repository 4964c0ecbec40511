#include "framework/rpc/WsClient.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebSocketClient.h"
#include "foundation/json/JNull.h"
#include "foundation/security/AESUtil.h"
#include "framework/rpc/RPCTrafficLog.h"

namespace framework::rpc {

using engine::Debug;
using foundation::json::JNone;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JTokenPtr;

namespace {

constexpr const char* kMalformedFrame = "[WS] 收到数据格式异常：";
constexpr const char* kUnsupported = "RPC请求不支持";
constexpr const char* kHandlerFailed = "RPC处理发生异常";

// A frame that cannot be read is logged; its text only where traffic shows values.
void LogMalformed(const std::string& text, const std::string& why) {
    const std::string shown = kTrafficShowsValues ? text : "(" + std::to_string(text.size()) + " bytes)";
    Debug::LogError(kMalformedFrame + shown + "\n" + why);
}

// Reads members of a received frame; a missing or mistyped one is logged as a malformed frame.
template <class Read>
bool ReadFrame(const std::string& text, Read read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        LogMalformed(text, e.what());
        return false;
    }
}

}  // namespace

void WsClient::ActionQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

std::function<void()> WsClient::ActionQueue::Take() {
    std::lock_guard lock(mutex);
    if (actions.empty()) return {};
    std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    return action;
}

WsClient::~WsClient() = default;

WsClient* WsClient::Create() { return engine::SceneObject::Create("WsClient")->AddComponent<WsClient>(); }

void WsClient::Awake() { engine::DontDestroyOnLoad(sceneObject()); }

double WsClient::Now() { return engine::Time::realtimeSinceStartup(); }

bool WsClient::IsConnected() const { return socket_ != nullptr && open_; }

void WsClient::Connect() {
    if (socket_ != nullptr) return;
    if (reconnect_) {
        CancelInvoke(reconnect_);
        reconnect_ = {};
    }
    std::erase_if(closing_, [](const auto& closed) { return !closed->socketThreadRunning(); });
    if (!engine::WebSocketAddress::Parse(URL)) {
        Debug::LogError("[WS] URL错误:" + URL);
        FailQueuedRequests(ERR_OFFLINE);
        SetEnabled(false);
        return;
    }
    ++connTry_;
    if (!enabled()) SetEnabled(true);
    const int connection = ++connection_;
    // Socket thread: each event only queues its work, which checks that the socket is still ours.
    auto queue = actionQueue_;
    auto post = [this, queue, connection](std::function<void()> work) {
        queue->Post([this, connection, work = std::move(work)] {
            if (connection == connection_) work();
        });
    };
    socket_ = std::make_unique<engine::WebSocketClient>(engine::WebSocketHandlers{
        .onOpen = [this, post] { post([this] { Opened(); }); },
        .onMessage = [this, post](const std::string& data, bool) { post([this, data] { Receive(data); }); },
        .onClose = [this, post](const engine::WebSocketCloseInfo&) {
            post([this] {
                const bool heard = lastRecv_ > 0;
                DropSocket();
                Closed(heard);
            });
        },
    });
    socket_->Connect(URL);
}

void WsClient::Close() {
    if (socket_ == nullptr) return;
    const bool heard = lastRecv_ > 0;
    ++connection_;     // its events are no longer ours
    socket_->Close();  // frames given to it before still go out
    DropSocket();
    actionQueue_->Post([this, heard] { Closed(heard); });
}

void WsClient::DropSocket() {
    closing_.push_back(std::move(socket_));
    open_ = false;
    lastPing_ = 0;
    lastRecv_ = 0;
}

void WsClient::Opened() {
    if (WriteLog) Debug::Log("[WS] 已连接到服务器");
    connTry_ = 0;
    open_ = true;
    // The open counts as hearing from the server, so a link that stays silent is found dead too.
    lastRecv_ = Now();
    OnConnected.Raise();
    while (open_ && !nowQueue_.empty()) {
        RPCReqPtr entry = nowQueue_.front();
        nowQueue_.pop_front();
        SendEntry(entry);
    }
    CheckToSend();
}

void WsClient::Closed(bool heardFromServer) {
    if (WriteLog) Debug::Log(heardFromServer ? "[WS] 连接已断开" : "[WS] 连接失败");
    std::vector<RPCReqPtr> awaiting;
    for (const auto& [id, req] : sendingReq_) awaiting.push_back(req);
    for (const RPCReqPtr& req : awaiting) FailLocally(req, ERR_OFFLINE);
    OnClosed.Raise();
    if (enabled() && AutoReconnect && socket_ == nullptr) {
        const float delay = static_cast<float>(connTry_ < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
        reconnect_ = Invoke(
            [this] {
                reconnect_ = {};
                Connect();
            },
            delay, engine::TimeKind::Real);
    }
}

RPCReqPtr WsClient::NewEntry(const std::string& action, JObjectPtr param, OnRPCResp cb) {
    auto entry = std::make_shared<RPCReq>();
    entry->ID = ++nowReqID_;
    entry->Action = action;
    entry->Param = std::move(param);
    entry->OnResp = std::move(cb);
    entry->StartTime = static_cast<float>(Now());
    return entry;
}

void WsClient::Req(const std::string& action, JObjectPtr param, OnRPCResp cb) {
    Enqueue(NewEntry(action, std::move(param), std::move(cb)));
}

void WsClient::Push(const std::string& action, JObjectPtr param) { Enqueue(NewEntry(action, std::move(param), {})); }

void WsClient::ReqNow(const std::string& action, JObjectPtr param, OnRPCResp cb) {
    SendNow(NewEntry(action, std::move(param), std::move(cb)));
}

void WsClient::PushNow(const std::string& action, JObjectPtr param) { SendNow(NewEntry(action, std::move(param), {})); }

// While the link is not open, entries wait (a request until its time-out) and a connection is started.
void WsClient::Enqueue(RPCReqPtr entry) {
    reqQueue_.push_back(std::move(entry));
    if (socket_ == nullptr) Connect();
    CheckToSend();
}

void WsClient::SendNow(RPCReqPtr entry) {
    if (open_) {
        SendEntry(entry);
        return;
    }
    nowQueue_.push_back(std::move(entry));
    if (socket_ == nullptr) Connect();
}

void WsClient::CheckToSend() {
    if (!open_ || !sendingReq_.empty()) return;
    while (open_ && !reqQueue_.empty()) {
        RPCReqPtr entry = reqQueue_.front();
        reqQueue_.pop_front();
        SendEntry(entry);
        if (entry->NeedResp()) break;
    }
}

void WsClient::SendEntry(const RPCReqPtr& entry) {
    if (entry->NeedResp()) {
        entry->StartTime = static_cast<float>(Now());
        sendingReq_[entry->ID] = entry;
    }
    if (WriteLog && !entry->NeedResp()) Debug::Log(TrafficLine(">>", entry->Action, entry->Param, kTrafficShowsValues));
    SendFrame(*entry->ToJson());
}

void WsClient::SendFrame(const JObject& frame) {
    if (!open_) return;
    std::string text = frame.ToString();
    if (!EncryptKey.empty() && !EncryptIV.empty()) {
        try {
            text = foundation::AESUtil::Encrypt(text, EncryptKey, EncryptIV);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("[WS] frame not sent: it cannot be enciphered: ") + e.what());
            return;
        }
    }
    socket_->Send(std::move(text));
}

void WsClient::Deliver(const RPCResp& resp) {
    const RPCReqPtr& req = resp.Req;
    if (auto it = sendingReq_.find(req->ID); it != sendingReq_.end() && it->second == req) sendingReq_.erase(it);
    if (!req->NeedResp()) return;
    if (WriteLog) {
        const std::string line = TrafficLine(">>", req->Action, req->Param, resp.Error, resp.Ret, kTrafficShowsValues);
        if (resp.Error)
            Debug::LogError(line);
        else
            Debug::Log(line);
    }
    try {
        req->OnResp(resp);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("RPC回调发生异常") + e.what());
    }
    CheckToSend();
}

void WsClient::FailLocally(const RPCReqPtr& req, const char* error) {
    RPCResp resp;
    resp.Req = req;
    resp.Error = error;
    resp.Ret = std::make_shared<JNone>();
    resp.IsNetErr = true;
    Deliver(resp);
}

void WsClient::FailQueuedRequests(const char* error) {
    std::vector<RPCReqPtr> failed;
    for (std::deque<RPCReqPtr>* queue : {&nowQueue_, &reqQueue_}) {
        for (const RPCReqPtr& entry : *queue)
            if (entry->NeedResp()) failed.push_back(entry);
        std::erase_if(*queue, [](const RPCReqPtr& entry) { return entry->NeedResp(); });
    }
    for (const RPCReqPtr& req : failed) FailLocally(req, error);
}

void WsClient::Receive(const std::string& text) {
    lastRecv_ = Now();
    JObjectPtr frame;
    std::string kind;
    std::string plain = text;
    if (!EncryptKey.empty() && !EncryptIV.empty()) {
        auto deciphered = foundation::AESUtil::TryDecrypt(text, EncryptKey, EncryptIV);
        if (!deciphered.Ok()) {
            LogMalformed(text, deciphered.error);
            return;
        }
        plain = std::move(*deciphered.value);
    }
    if (!ReadFrame(plain, [&] {
            frame = JObject::Parse(plain);
            if (frame == nullptr) throw std::runtime_error("not a JSON object");
            kind = (*frame)["T"]->AsString();
        }))
        return;

    if (kind == "Ping") {
        auto pong = JObject::Make();
        pong->Add("T", "Pong");
        if (const JTokenPtr time = (*frame)["P"]; !time->IsNone()) pong->Set("P", time);
        SendFrame(*pong);
    } else if (kind == "Pong") {
        std::int64_t sentAt = 0;
        if (!ReadFrame(plain, [&] { sentAt = (*frame)["P"]->AsLong(); })) return;
        Ping = static_cast<std::int32_t>(static_cast<std::int64_t>(Now() * 1000) - sentAt);
    } else if (kind == "Req" || kind == "Push") {
        ReceiveRequest(plain, *frame, kind == "Req");
    } else if (kind == "Resp") {
        ReceiveResponse(plain, *frame);
    } else if (kind == "Kill") {
        const JTokenPtr reasonToken = (*frame)["R"];
        const std::string reason = reasonToken->IsString() ? reasonToken->AsString() : std::string();
        if (WriteLog) Debug::Log("服务器要求断开连接：" + reason);
        OnServerKill.Raise(reason);
        Close();
    }
}

void WsClient::ReceiveRequest(const std::string& text, const JObject& frame, bool expectsReply) {
    RPCReqPtr req;
    if (!ReadFrame(text, [&] { req = RPCReq::FromFrame(frame); })) return;
    if (expectsReply) {
        // A handler may answer later: the answer goes out only on the connection it came from.
        req->OnResp = [this, alive = std::weak_ptr<int>(lifetime_), connection = connection_](const RPCResp& resp) {
            if (alive.expired() || connection != connection_) return;
            if (WriteLog) {
                const std::string line =
                    TrafficLine("<<", resp.Req->Action, resp.Req->Param, resp.Error, resp.Ret, kTrafficShowsValues);
                if (resp.Error)
                    Debug::LogError(line);
                else
                    Debug::Log(line);
            }
            RPCResp answer = resp;
            SendFrame(*answer.ToJson());
        };
    } else if (WriteLog) {
        Debug::Log(TrafficLine("<<", req->Action, req->Param, kTrafficShowsValues));
    }
    const OnRPCReq handler = Router.Get(req->Action);
    if (!handler) {
        req->RetError(kUnsupported);
        return;
    }
    try {
        handler(req);
    } catch (const std::exception& e) {
        Debug::LogError(kHandlerFailed + std::string(e.what()));
        // The server is not left waiting for an answer that will never come.
        if (!req->answered()) req->RetError(kHandlerFailed);
    }
}

void WsClient::ReceiveResponse(const std::string& text, const JObject& frame) {
    std::int32_t id = 0;
    if (!ReadFrame(text, [&] { id = frame["ID"]->AsInt(); })) return;
    const auto it = sendingReq_.find(id);
    if (it == sendingReq_.end()) {
        Debug::LogError("收到未知请求ID " + std::to_string(id) + " 的回复");
        return;
    }
    Deliver(RPCResp::FromFrame(it->second, frame));
}

void WsClient::CheckTimeOuts(double now) {
    std::vector<RPCReqPtr> expired;
    for (const auto& [id, req] : sendingReq_)
        if (now - req->StartTime >= REQ_TIMEOUT) expired.push_back(req);
    // Requests still waiting for the link to open time out from when they were made.
    if (!open_) {
        for (std::deque<RPCReqPtr>* queue : {&nowQueue_, &reqQueue_}) {
            auto waitedTooLong = [now](const RPCReqPtr& entry) {
                return entry->NeedResp() && now - entry->StartTime >= REQ_TIMEOUT;
            };
            for (const RPCReqPtr& entry : *queue)
                if (waitedTooLong(entry)) expired.push_back(entry);
            std::erase_if(*queue, waitedTooLong);
        }
    }
    for (const RPCReqPtr& req : expired) FailLocally(req, ERR_TIMEOUT);
}

void WsClient::RunQueuedActions() {
    // One failing action does not hold back the rest.
    while (std::function<void()> action = actionQueue_->Take()) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("[WS] ") + e.what());
        }
    }
}

void WsClient::Update() {
    RunQueuedActions();
    std::erase_if(closing_, [](const auto& closed) { return !closed->socketThreadRunning(); });
    const double now = Now();
    if (open_) {
        if (lastRecv_ > 0 && now - lastRecv_ >= PING_TIMEOUT) {
            Debug::LogError("[WS] 心跳超时，连接断开");
            Close();
            return;
        }
        if (AutoPing && now - lastPing_ >= PING_INTERVAL) {
            lastPing_ = now;
            auto ping = JObject::Make();
            ping->Add("T", "Ping");
            ping->Add("P", static_cast<std::int64_t>(now * 1000));
            SendFrame(*ping);
        }
    }
    CheckTimeOuts(now);
}

void WsClient::OnDisable() {
    if (reconnect_) {
        CancelInvoke(reconnect_);
        reconnect_ = {};
    }
    connTry_ = 0;
    Close();
}

void WsClient::OnDestroy() {
    Close();
    closing_.clear();
}

}  // namespace framework::rpc
