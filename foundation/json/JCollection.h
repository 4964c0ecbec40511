#pragma once

#include <string_view>

#include "foundation/json/JToken.h"

namespace foundation::json {

// The common base of JObject and JArray. Containers answer with themselves (OptObject(), path
// lookup), so they only exist in a std::shared_ptr: make them with JObject::Make, JArray::Make,
// a parse or a copy; their constructors take a key that only these can give.
class JCollection : public JToken {
public:
    // Splits the path at every "." and walks it member by member (array steps by index). A missing
    // member is a JNone named by its part; a step from a JNone or a scalar ends the walk with a
    // JNone named by that step's part, so a.b.c over {"a":{}} gives the JNone named "c".
    [[nodiscard]] JTokenPtr Get(std::string_view path) const override;

protected:
    struct SharedOnly {
        explicit SharedOnly() = default;
    };
    explicit JCollection(JType type) : JToken(type) {}
};

}  // namespace foundation::json
