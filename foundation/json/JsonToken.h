#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace foundation::json {

// What one JsonReader::Read produces.
enum class JsonToken : std::int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

// The value of the reader's current token: text for PropertyName and String, the number for the
// number tokens (a Long beyond the signed range carries an unsigned value), nothing otherwise.
using JsonTokenValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;

}  // namespace foundation::json
