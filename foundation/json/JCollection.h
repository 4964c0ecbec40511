#pragma once

#include <string_view>

#include "foundation/json/JToken.h"

namespace foundation::json {

// The common base of JObject and JArray.
class JCollection : public JToken {
public:
    // Splits the path at every "." and walks it member by member (array steps by index).
    [[nodiscard]] JTokenPtr Get(std::string_view path) const override;

protected:
    explicit JCollection(JType type) : JToken(type) {}
};

}  // namespace foundation::json
