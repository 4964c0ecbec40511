#pragma once

#include "foundation/json/JToken.h"

namespace foundation::json {

// Something that has a JSON object form.
class IToJson {
public:
    virtual ~IToJson() = default;
    [[nodiscard]] virtual JObjectPtr ToJson() = 0;
};

}  // namespace foundation::json
