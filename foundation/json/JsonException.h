#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/JType.h"

namespace foundation::json {

// Malformed JSON text, writer misuse, or a mapping failure.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read or write of the wrong kind, or a value that has no token form.
class JInvalidTypeException : public JsonException {
public:
    using JsonException::JsonException;

    // "Try to do {operation}() on {kind} token! (name="{name}")"
    [[nodiscard]] static JInvalidTypeException ForOperation(std::string_view operation, JType type,
                                                            std::string_view name);
    // "Can not cast from {from} to {to}!"
    [[nodiscard]] static JInvalidTypeException ForCast(std::string_view from, std::string_view to);
};

// An array position outside the array.
class JIndexOutOfRangeException : public JsonException {
public:
    using JsonException::JsonException;

    // "Index {index} out of array range! (count={count},name="{name}")"
    [[nodiscard]] static JIndexOutOfRangeException ForIndex(int index, int count, std::string_view name);
};

}  // namespace foundation::json
