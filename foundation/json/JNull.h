#pragma once

#include <string>

#include "foundation/json/JToken.h"

namespace foundation::json {

// A JSON null. Any JNull equals any other.
class JNull final : public JToken {
public:
    JNull() : JToken(JType::Null) {}

    [[nodiscard]] JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;

private:
    [[nodiscard]] bool EqualsToken(const JToken& other) const override;
};

// What a lookup gives for something that is not there; Name is the name or path part that was
// asked for. Written as null. Any JNone equals any other, whatever their names.
class JNone final : public JToken {
public:
    explicit JNone(std::string name = {}) : JToken(JType::None, std::move(name)) {}

    // The copy has no name.
    [[nodiscard]] JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;

private:
    [[nodiscard]] bool EqualsToken(const JToken& other) const override;
};

}  // namespace foundation::json
