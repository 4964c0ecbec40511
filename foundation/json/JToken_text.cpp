/*
 * Builds a token tree from JSON text by recursive descent over a JsonReader. Parsing first moves
 * the reader onto the opening token; ParseToken then expects the reader to stand on a token and
 * leaves it on the last token of that value. The container loops rely on this, since their next
 * Read must land on the following element or on the closing bracket.
 */
#include "foundation/json/JToken.h"

#include "foundation/json/JArray.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonReader.h"

namespace foundation::json {

JTokenPtr JToken::Parse(std::string_view text) {
    // Borrowed makes the reader view the caller's text without copying it, which suffices because
    // the reader does not outlive this call.
    JsonReader reader(text, JsonReader::Borrowed{});
    // Text that is empty or all blanks holds no token and gives an empty pointer, not an
    // exception.
    if (!reader.Read()) return nullptr;
    return ParseToken(reader);
}

JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr def) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        return def;
    }
}

JTokenPtr JToken::ParseToken(JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: {
            auto object = JObject::Make();
            while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
                if (reader.Token() != JsonToken::PropertyName) continue;
                // The builder takes the name's text over from the reader.
                const std::string name = std::move(std::get<std::string>(reader.value_));
                if (!reader.Read()) break;
                // Read has consumed the colon together with the value's first token, so the
                // recursion starts on the value itself.
                JTokenPtr value = ParseToken(reader);
                if (!value) break;
                object->Set(name, std::move(value));
            }
            return object;
        }
        case JsonToken::ArrayStart: {
            auto array = JArray::Make();
            while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
                JTokenPtr value = ParseToken(reader);
                if (!value) break;
                array->Add(value);
            }
            return array;
        }
        case JsonToken::Int: return std::make_shared<JInt>(std::get<std::int32_t>(reader.Value()));
        case JsonToken::Long:
            // Beyond the signed range the number is kept as a double, not wrapped.
            if (const auto* unsignedValue = std::get_if<std::uint64_t>(&reader.Value())) {
                return std::make_shared<JDouble>(static_cast<double>(*unsignedValue));
            }
            return std::make_shared<JLong>(std::get<std::int64_t>(reader.Value()));
        case JsonToken::Float: return std::make_shared<JFloat>(std::get<float>(reader.Value()));
        case JsonToken::Double: return std::make_shared<JDouble>(std::get<double>(reader.Value()));
        case JsonToken::String:
            // Moving the text out is fine because the next Read resets value_ before it lexes
            // anything.
            return std::make_shared<JString>(std::move(std::get<std::string>(reader.value_)));
        case JsonToken::Boolean: return std::make_shared<JBool>(std::get<bool>(reader.Value()));
        case JsonToken::Null: return std::make_shared<JNull>();
        default: return nullptr;
    }
}

}  // namespace foundation::json
