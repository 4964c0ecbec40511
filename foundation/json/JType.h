#pragma once

#include <cstdint>
#include <string_view>

namespace foundation::json {

// The kind of a token. The numbers are fixed: IsValid means "above Null".
enum class JType : std::int32_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };

// "None", "Null", "Bool", "Number", "String", "Object" or "Array".
[[nodiscard]] std::string_view ToString(JType type);

}  // namespace foundation::json
