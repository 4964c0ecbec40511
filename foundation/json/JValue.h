#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JToken.h"

namespace foundation::json {

// A scalar token. Four classes share the kind Number; which one a number is depends on how it was
// made (the reader picks by the number's text). Scalars never change after construction.
class JValue : public JToken {
public:
    // The payload; its alternative tells the class (JBool holds bool, JInt int32_t, ...).
    [[nodiscard]] const JScalar& Value() const { return value_; }

    [[nodiscard]] JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;

protected:
    JValue(JType type, JScalar value) : JToken(type), value_(std::move(value)) {}

private:
    [[nodiscard]] bool EqualsToken(const JToken& other) const override;

    JScalar value_;
};

class JBool final : public JValue {
public:
    explicit JBool(bool value) : JValue(JType::Bool, value) {}
};

class JInt final : public JValue {
public:
    explicit JInt(std::int32_t value) : JValue(JType::Number, value) {}
};

class JLong final : public JValue {
public:
    explicit JLong(std::int64_t value) : JValue(JType::Number, value) {}
};

class JFloat final : public JValue {
public:
    explicit JFloat(float value) : JValue(JType::Number, value) {}
};

class JDouble final : public JValue {
public:
    explicit JDouble(double value) : JValue(JType::Number, value) {}
};

class JString final : public JValue {
public:
    explicit JString(std::string value) : JValue(JType::String, std::move(value)) {}
};

}  // namespace foundation::json
