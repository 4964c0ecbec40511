#include "framework/rpc/RPCTrafficLog.h"

namespace framework::rpc {
namespace {

std::string Text(const foundation::json::JTokenPtr& token) { return token != nullptr ? token->ToString() : std::string(); }

}  // namespace

std::string TrafficLine(std::string_view direction, std::string_view action, const foundation::json::JTokenPtr& param,
                        bool showValues) {
    std::string line = "[WS] " + std::string(direction) + " " + std::string(action);
    if (showValues) line += " P:" + Text(param);
    return line;
}

std::string TrafficLine(std::string_view direction, std::string_view action, const foundation::json::JTokenPtr& param,
                        const std::optional<std::string>& error, const foundation::json::JTokenPtr& result,
                        bool showValues) {
    std::string line = TrafficLine(direction, action, param, showValues) + " -> E:" + error.value_or("");
    if (showValues) line += " R:" + Text(result);
    return line;
}

}  // namespace framework::rpc
