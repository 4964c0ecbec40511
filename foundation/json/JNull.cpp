#include "foundation/json/JNull.h"

#include "foundation/json/JsonWriter.h"

namespace foundation::json {

JTokenPtr JNull::Copy() const { return std::make_shared<JNull>(); }
void JNull::Write(JsonWriter& writer) const { writer.Write(nullptr); }
bool JNull::EqualsToken(const JToken& other) const { return other.IsNull(); }

JTokenPtr JNone::Copy() const { return std::make_shared<JNone>(); }
void JNone::Write(JsonWriter& writer) const { writer.Write(nullptr); }
bool JNone::EqualsToken(const JToken& other) const { return other.IsNone(); }

}  // namespace foundation::json
