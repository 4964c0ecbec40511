/*
 * Copies, writes and compares scalars by dispatching on the alternative held in the variant
 * value_.
 */
#include "foundation/json/JValue.h"

#include "foundation/json/JsonWriter.h"

namespace foundation::json {

JTokenPtr JValue::Copy() const {
    // The case numbers are the positions of the alternatives in JScalar; reordering that variant
    // without these cases makes std::get throw.
    switch (value_.index()) {
        case 0: return std::make_shared<JBool>(std::get<bool>(value_));
        case 1: return std::make_shared<JInt>(std::get<std::int32_t>(value_));
        case 2: return std::make_shared<JLong>(std::get<std::int64_t>(value_));
        case 3: return std::make_shared<JFloat>(std::get<float>(value_));
        case 4: return std::make_shared<JDouble>(std::get<double>(value_));
        default: return std::make_shared<JString>(std::get<std::string>(value_));
    }
}

void JValue::Write(JsonWriter& writer) const {
    std::visit([&writer](const auto& value) { writer.Write(value); }, value_);
}

bool JValue::EqualsToken(const JToken& other) const {
    if (!other.IsValue()) return false;
    // Variants are equal only when they hold the same alternative, so JInt 1 differs from JLong 1.
    return value_ == static_cast<const JValue&>(other).value_;
}

}  // namespace foundation::json
