#include "framework/rpc/RPCRouter.h"

#include <optional>
#include <utility>

namespace framework::rpc {
namespace {

// Module and method of "Module.Method"; none unless there is exactly one ".".
std::optional<std::pair<std::string_view, std::string_view>> SplitAction(std::string_view action) {
    const std::size_t dot = action.find('.');
    if (dot == std::string_view::npos || action.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
    return std::pair{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(std::string_view action, OnRPCReq cb) {
    const auto parts = SplitAction(action);
    if (!parts) throw std::invalid_argument("RPC action should be Module.Method");
    Register(std::string(parts->first), std::string(parts->second), std::move(cb));
}

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
    rpcMap[module][method] = std::move(cb);
}

void RPCRouter::Remove(const std::string& module, const std::string& method) {
    if (auto it = rpcMap.find(module); it != rpcMap.end()) it->second.erase(method);
}

void RPCRouter::Remove(const std::string& module) { rpcMap.erase(module); }

void RPCRouter::RemoveAll() { rpcMap.clear(); }

OnRPCReq RPCRouter::Get(std::string_view action) const {
    const auto parts = SplitAction(action);
    if (!parts) return {};
    const auto module = rpcMap.find(parts->first);
    if (module == rpcMap.end()) return {};
    const auto method = module->second.find(parts->second);
    return method != module->second.end() ? method->second : OnRPCReq{};
}

}  // namespace framework::rpc
