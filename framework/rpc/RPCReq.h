#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/IToJson.h"
#include "foundation/json/JObject.h"

namespace framework::rpc {

class RPCReq;
struct RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;

// A handler of a server request or push; a reply callback of a request.
using OnRPCReq = std::function<void(const RPCReqPtr& req)>;
using OnRPCResp = std::function<void(const RPCResp& resp)>;

// A request or push, made here or received from the server. Shared, so a handler may keep it
// and answer later.
class RPCReq : public foundation::json::IToJson, public std::enable_shared_from_this<RPCReq> {
public:
    std::int32_t ID = 0;
    std::string Action;
    foundation::json::JObjectPtr Param;  // none: no parameters
    OnRPCResp OnResp;                    // set for a request that expects a reply
    float StartTime = 0;                 // real seconds since start when it was queued, then sent

    [[nodiscard]] bool NeedResp() const { return static_cast<bool>(OnResp); }

    // Answers through OnResp (nothing for a push): a reply with the error (none: success) and
    // the result, no extra.
    void Ret(std::optional<std::string> error, foundation::json::JTokenPtr ret);
    void RetSuccess(foundation::json::JTokenPtr ret) { Ret(std::nullopt, std::move(ret)); }
    void RetError(std::string error, foundation::json::JTokenPtr ret = nullptr) { Ret(std::move(error), std::move(ret)); }
    [[nodiscard]] bool answered() const { return answered_; }

    // The "Req" frame when a reply is expected, else the "Push" frame.
    [[nodiscard]] foundation::json::JObjectPtr ToJson() override;
    // "ID" (integer), "A" (text) and "P" (an object, empty when absent) of a received frame;
    // throws the model's exception when one is missing or of the wrong kind.
    [[nodiscard]] static RPCReqPtr FromFrame(const foundation::json::JObject& frame);

private:
    bool answered_ = false;
};

// A reply to a request: from the server's "Resp", or made here for a lost link or a time-out.
struct RPCResp : public foundation::json::IToJson {
    RPCReqPtr Req;
    std::optional<std::string> Error;      // none on success
    foundation::json::JTokenPtr Ret;       // the result; the model's none when absent
    foundation::json::JObjectPtr Extra;    // none when absent
    bool IsNetErr = false;                 // made here, not by the server

    [[nodiscard]] bool Success() const { return !Error.has_value(); }

    // The "Resp" frame answering Req.
    [[nodiscard]] foundation::json::JObjectPtr ToJson() override;
    // "E" when it is text, "P", "EX" when it is an object.
    [[nodiscard]] static RPCResp FromFrame(RPCReqPtr req, const foundation::json::JObject& frame);
};

}  // namespace framework::rpc
