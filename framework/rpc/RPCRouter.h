#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/rpc/RPCReq.h"

namespace framework::rpc {

// Marks a method of T as a handler for RPCRouter::Register(module, obj): T lists its handlers in
// a static RPCInvoke() (it may name private methods), each under the method's own name.
//
//   class Shop {
//   public:
//       static std::vector<RPCInvokeAttribute<Shop>> RPCInvoke() { return {{"Buy", &Shop::Buy}}; }
//   private:
//       void Buy(const RPCReqPtr& req) { req->RetSuccess(...); }
//   };
template <class T>
struct RPCInvokeAttribute {
    std::string name;
    void (T::*method)(const RPCReqPtr& req);
};

// The handlers of server requests and pushes, by module name and method name ("Module.Method").
class RPCRouter {
public:
    // Throws std::invalid_argument "RPC action should be Module.Method" unless the action splits
    // at "." into exactly two parts.
    void Register(std::string_view action, OnRPCReq cb);
    // A second registration of a method replaces the first.
    void Register(const std::string& module, const std::string& method, OnRPCReq cb);
    // Every handler obj's type marks, bound to obj (which must outlive its registration).
    template <class T>
    void Register(const std::string& module, T& obj) {
        for (const RPCInvokeAttribute<T>& invoke : T::RPCInvoke())
            Register(module, invoke.name, [&obj, method = invoke.method](const RPCReqPtr& req) { (obj.*method)(req); });
    }

    void Remove(const std::string& module, const std::string& method);
    void Remove(const std::string& module);
    void RemoveAll();

    // The handler, or an empty one for an action that is not "Module.Method" or is unknown.
    [[nodiscard]] OnRPCReq Get(std::string_view action) const;

private:
    std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> rpcMap;
};

}  // namespace framework::rpc
