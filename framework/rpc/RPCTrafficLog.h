#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JToken.h"

namespace framework::rpc {

// Whether traffic lines show parameters and results: only in debug builds, as they may hold
// what players type or own.
#ifdef NDEBUG
inline constexpr bool kTrafficShowsValues = false;
#else
inline constexpr bool kTrafficShowsValues = true;
#endif

// "[WS] >> Shop.Buy P:{...}"; without values "[WS] >> Shop.Buy".
[[nodiscard]] std::string TrafficLine(std::string_view direction, std::string_view action,
                                      const foundation::json::JTokenPtr& param, bool showValues);
// The line of an answered request: "[WS] << Shop.Buy P:{...} -> E:error R:result"; without
// values "[WS] << Shop.Buy -> E:error".
[[nodiscard]] std::string TrafficLine(std::string_view direction, std::string_view action,
                                      const foundation::json::JTokenPtr& param, const std::optional<std::string>& error,
                                      const foundation::json::JTokenPtr& result, bool showValues);

}  // namespace framework::rpc
