/*
 * Builds the message texts of the JSON exceptions and the kind names they quote. The factories
 * return the exception and leave the throw to the caller.
 */
#include "foundation/json/JsonException.h"

#include "foundation/json/NumberText.h"

namespace foundation::json {

std::string_view ToString(JType type) {
    switch (type) {
        case JType::None: return "None";
        case JType::Null: return "Null";
        case JType::Bool: return "Bool";
        case JType::Number: return "Number";
        case JType::String: return "String";
        case JType::Object: return "Object";
        case JType::Array: return "Array";
    }
    // Reached only by a number cast to JType that matches no enumerator; the switch has no
    // default.
    return "None";
}

JInvalidTypeException JInvalidTypeException::ForOperation(std::string_view operation, JType type,
                                                          std::string_view name) {
    // For example, ("AsInt", JType::String, "id") gives: Try to do AsInt() on String token!
    // (name="id").
    std::string message = "Try to do ";
    message.append(operation).append("() on ").append(ToString(type)).append(" token! (name=\"");
    message.append(name).append("\")");
    return JInvalidTypeException(message);
}

JInvalidTypeException JInvalidTypeException::ForCast(std::string_view from, std::string_view to) {
    std::string message = "Can not cast from ";
    message.append(from).append(" to ").append(to).append("!");
    return JInvalidTypeException(message);
}

JIndexOutOfRangeException JIndexOutOfRangeException::ForIndex(int index, int count, std::string_view name) {
    // The index is reported as passed in, with no range check here, so the caller decides what
    // counts as outside.
    std::string message = "Index " + number_text::IntegerText(index) + " out of array range! (count=" +
                          number_text::IntegerText(count);
    message.append(",name=\"").append(name).append("\")");
    return JIndexOutOfRangeException(message);
}

}  // namespace foundation::json
