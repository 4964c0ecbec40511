#include "foundation/json/JToken.h"

#include <cmath>
#include <limits>

#include "foundation/json/JArray.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/TypeName.h"

namespace foundation::json {
namespace {

// Truncation toward zero, saturating at the limits; not-a-number gives 0.
template <class I>
I SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double upper = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<I>::min());
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value < lower) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

// The nearest float; beyond the float range an infinity of the same sign.
float NarrowToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Numeric casts between the four number kinds.
template <class Target>
Target ConvertNumber(const JScalar& value) {
    return std::visit(
        [](const auto& number) -> Target {
            using Source = std::decay_t<decltype(number)>;
            if constexpr (std::is_same_v<Source, bool> || std::is_same_v<Source, std::string>) {
                return Target{};
            } else if constexpr (std::is_integral_v<Target> && std::is_floating_point_v<Source>) {
                return SaturatingTruncate<Target>(static_cast<double>(number));
            } else if constexpr (std::is_same_v<Target, float> && std::is_same_v<Source, double>) {
                return NarrowToFloat(number);
            } else {
                return static_cast<Target>(number);
            }
        },
        value);
}

std::string ScalarText(const JScalar& value) {
    switch (value.index()) {
        case 0: return std::get<bool>(value) ? "True" : "False";
        case 1: return number_text::IntegerText(std::get<std::int32_t>(value));
        case 2: return number_text::IntegerText(std::get<std::int64_t>(value));
        case 3: return number_text::FloatText(std::get<float>(value));
        case 4: return number_text::DoubleText(std::get<double>(value));
        default: return std::get<std::string>(value);
    }
}

}  // namespace

JTokenPtr JToken::operator[](int) const { ThrowInvalid("Get[int]"); }
JTokenPtr JToken::operator[](std::string_view) const { ThrowInvalid("Get[string]"); }
void JToken::Set(int, JTokenPtr) { ThrowInvalid("Set[int]"); }
void JToken::Set(std::string_view, JTokenPtr) { ThrowInvalid("Set[string]"); }
int JToken::Count() const { ThrowInvalid("Count"); }
JTokenPtr JToken::Get(std::string_view path) const { return std::make_shared<JNone>(std::string(path)); }
JTokenPtr JToken::FindChild(std::string_view) const { return nullptr; }

void JToken::ThrowInvalid(std::string_view operation) const {
    throw JInvalidTypeException::ForOperation(operation, type_, name_);
}

const JScalar* JToken::Payload() const {
    return IsValue() ? &static_cast<const JValue*>(this)->Value() : nullptr;
}

JScalar JToken::AsValue() const {
    if (!IsValue()) ThrowInvalid("AsValue");
    return *Payload();
}

bool JToken::AsBool() const {
    if (!IsBool()) ThrowInvalid("AsBool");
    return std::get<bool>(*Payload());
}

std::int32_t JToken::AsInt() const {
    if (!IsNumber()) ThrowInvalid("AsInt");
    return ConvertNumber<std::int32_t>(*Payload());
}

std::int64_t JToken::AsLong() const {
    if (!IsNumber()) ThrowInvalid("AsLong");
    return ConvertNumber<std::int64_t>(*Payload());
}

float JToken::AsFloat() const {
    if (!IsNumber()) ThrowInvalid("AsFloat");
    return ConvertNumber<float>(*Payload());
}

double JToken::AsDouble() const {
    if (!IsNumber()) ThrowInvalid("AsDouble");
    return ConvertNumber<double>(*Payload());
}

const std::string& JToken::AsString() const {
    if (!IsString()) ThrowInvalid("AsString");
    return std::get<std::string>(*Payload());
}

// Containers are shared by reference, so handing out a container from a const token is as
// shallow as handing out its members.
JCollectionPtr JToken::AsCollection() const {
    if (!IsObject() && !IsArray()) ThrowInvalid("AsCollection");
    return std::const_pointer_cast<JCollection>(std::static_pointer_cast<const JCollection>(shared_from_this()));
}

JArrayPtr JToken::AsArray() const {
    if (!IsArray()) ThrowInvalid("AsArray");
    return std::const_pointer_cast<JArray>(std::static_pointer_cast<const JArray>(shared_from_this()));
}

JObjectPtr JToken::AsObject() const {
    if (!IsObject()) ThrowInvalid("AsObject");
    return std::const_pointer_cast<JObject>(std::static_pointer_cast<const JObject>(shared_from_this()));
}

std::optional<JScalar> JToken::GetValue() const {
    if (!IsValue()) return std::nullopt;
    return *Payload();
}

std::optional<bool> JToken::GetBool() const {
    if (!IsBool()) return std::nullopt;
    return std::get<bool>(*Payload());
}

std::optional<std::int32_t> JToken::GetInt() const {
    if (!IsNumber()) return std::nullopt;
    return ConvertNumber<std::int32_t>(*Payload());
}

std::optional<std::int64_t> JToken::GetLong() const {
    if (!IsNumber()) return std::nullopt;
    return ConvertNumber<std::int64_t>(*Payload());
}

std::optional<float> JToken::GetFloat() const {
    if (!IsNumber()) return std::nullopt;
    return ConvertNumber<float>(*Payload());
}

std::optional<double> JToken::GetDouble() const {
    if (!IsNumber()) return std::nullopt;
    return ConvertNumber<double>(*Payload());
}

std::optional<std::string> JToken::GetString() const {
    if (!IsString()) return std::nullopt;
    return std::get<std::string>(*Payload());
}

JCollectionPtr JToken::GetCollection() const { return IsObject() || IsArray() ? AsCollection() : nullptr; }
JArrayPtr JToken::GetArray() const { return IsArray() ? AsArray() : nullptr; }
JObjectPtr JToken::GetObject() const { return IsObject() ? AsObject() : nullptr; }

JScalar JToken::OptValue(JScalar def) const { return IsValue() ? *Payload() : def; }

bool JToken::OptBool(bool def) const {
    if (IsBool()) return std::get<bool>(*Payload());
    if (IsString()) return number_text::ParseBool(std::get<std::string>(*Payload())).value_or(def);
    return def;
}

std::int32_t JToken::OptInt(std::int32_t def) const {
    if (IsNumber()) return ConvertNumber<std::int32_t>(*Payload());
    if (IsString()) return number_text::ParseInt32(std::get<std::string>(*Payload())).value_or(def);
    return def;
}

std::int64_t JToken::OptLong(std::int64_t def) const {
    if (IsNumber()) return ConvertNumber<std::int64_t>(*Payload());
    if (IsString()) return number_text::ParseInt64(std::get<std::string>(*Payload())).value_or(def);
    return def;
}

float JToken::OptFloat(float def) const {
    if (IsNumber()) return ConvertNumber<float>(*Payload());
    if (IsString()) return number_text::ParseFloat(std::get<std::string>(*Payload())).value_or(def);
    return def;
}

double JToken::OptDouble(double def) const {
    if (IsNumber()) return ConvertNumber<double>(*Payload());
    if (IsString()) return number_text::ParseDouble(std::get<std::string>(*Payload())).value_or(def);
    return def;
}

std::string JToken::OptString(std::string_view def) const {
    return IsValue() ? ScalarText(*Payload()) : std::string(def);
}

JCollectionPtr JToken::OptCollection(JCollectionPtr def) const {
    return IsObject() || IsArray() ? AsCollection() : def;
}
JArrayPtr JToken::OptArray(JArrayPtr def) const { return IsArray() ? AsArray() : def; }
JObjectPtr JToken::OptObject(JObjectPtr def) const { return IsObject() ? AsObject() : def; }
JCollectionPtr JToken::OptCollection() const {
    return IsObject() || IsArray() ? AsCollection() : JArray::Make();
}
JArrayPtr JToken::OptArray() const { return IsArray() ? AsArray() : JArray::Make(); }
JObjectPtr JToken::OptObject() const { return IsObject() ? AsObject() : JObject::Make(); }

bool JToken::OptMemberBool(std::string_view name, bool def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptBool(def) : def;
}

std::int32_t JToken::OptMemberInt(std::string_view name, std::int32_t def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptInt(def) : def;
}

std::int64_t JToken::OptMemberLong(std::string_view name, std::int64_t def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptLong(def) : def;
}

float JToken::OptMemberFloat(std::string_view name, float def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptFloat(def) : def;
}

double JToken::OptMemberDouble(std::string_view name, double def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptDouble(def) : def;
}

std::string JToken::OptMemberString(std::string_view name, std::string_view def) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptString(def) : std::string(def);
}

JArrayPtr JToken::OptMemberArray(std::string_view name) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptArray() : JArray::Make();
}

JObjectPtr JToken::OptMemberObject(std::string_view name) const {
    const JTokenPtr child = FindChild(name);
    return child ? child->OptObject() : JObject::Make();
}

std::string JToken::ToString() const {
    if (IsValue()) return ScalarText(*Payload());
    if (IsNone() || IsNull()) return "null";
    JsonWriter writer;
    Write(writer);
    return writer.ToString();
}

std::string JToken::ToFormatString() const {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    Write(writer);
    return writer.ToString();
}

bool JToken::EqualsToken(const JToken&) const { return false; }

bool JToken::Equals(const JTokenPtr& left, const JTokenPtr& right) {
    if (left == right) return true;
    if (!left || !right) return false;
    return *left == *right;
}

JTokenPtr JToken::MakeScalar(JScalar value) {
    switch (value.index()) {
        case 0: return std::make_shared<JBool>(std::get<bool>(value));
        case 1: return std::make_shared<JInt>(std::get<std::int32_t>(value));
        case 2: return std::make_shared<JLong>(std::get<std::int64_t>(value));
        case 3: return std::make_shared<JFloat>(std::get<float>(value));
        case 4: return std::make_shared<JDouble>(std::get<double>(value));
        default: return std::make_shared<JString>(std::move(std::get<std::string>(value)));
    }
}

JTokenPtr JToken::MakeNull() { return std::make_shared<JNull>(); }
JTokenPtr JToken::MakeEmptyArray() { return JArray::Make(); }

void JToken::AppendElement(JToken& array, JTokenPtr element) {
    static_cast<JArray&>(array).Add(element);
}

void JToken::ThrowNotCreatable(const std::type_info& type) {
    throw JInvalidTypeException::ForCast(TypeName(type), "JToken");
}

}  // namespace foundation::json
