#include "framework/rpc/RPCReq.h"

#include "foundation/json/JNull.h"

namespace framework::rpc {

using foundation::json::JNone;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using foundation::json::JTokenPtr;

void RPCReq::Ret(std::optional<std::string> error, JTokenPtr ret) {
    if (!OnResp) return;
    answered_ = true;
    RPCResp resp;
    resp.Req = weak_from_this().lock();
    resp.Error = std::move(error);
    resp.Ret = ret != nullptr ? std::move(ret) : std::make_shared<JNone>();
    OnResp(resp);
}

JObjectPtr RPCReq::ToJson() {
    auto frame = JObject::Make();
    frame->Add("T", NeedResp() ? "Req" : "Push");
    frame->Add("ID", ID);
    frame->Add("A", Action);
    if (Param != nullptr) frame->Set("P", Param);
    return frame;
}

RPCReqPtr RPCReq::FromFrame(const JObject& frame) {
    auto req = std::make_shared<RPCReq>();
    req->ID = frame["ID"]->AsInt();
    req->Action = frame["A"]->AsString();
    const JTokenPtr param = frame["P"];
    req->Param = param->IsNone() ? JObject::Make() : param->AsObject();
    return req;
}

JObjectPtr RPCResp::ToJson() {
    auto frame = JObject::Make();
    frame->Add("T", "Resp");
    frame->Add("ID", Req != nullptr ? Req->ID : 0);
    if (Error) frame->Add("E", *Error);
    if (Ret != nullptr && !Ret->IsNone()) frame->Set("P", Ret);
    if (Extra != nullptr) frame->Set("EX", Extra);
    return frame;
}

RPCResp RPCResp::FromFrame(RPCReqPtr req, const JObject& frame) {
    RPCResp resp;
    resp.Req = std::move(req);
    const JTokenPtr error = frame["E"];
    if (error->IsString()) resp.Error = error->AsString();
    resp.Ret = frame["P"];
    const JTokenPtr extra = frame["EX"];
    if (extra->IsObject()) resp.Extra = extra->AsObject();
    return resp;
}

}  // namespace framework::rpc
