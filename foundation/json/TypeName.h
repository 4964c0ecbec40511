#pragma once

#include <string>
#include <typeinfo>

namespace foundation::json {

// A readable name of a type for messages ("int", "std::string", "game::Player").
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace foundation::json
