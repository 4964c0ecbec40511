#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "foundation/json/JType.h"
#include "foundation/json/JsonException.h"

namespace foundation::json {

class JToken;
class JCollection;
class JObject;
class JArray;
class JsonReader;
class JsonWriter;

// Tokens are shared by reference, as the document model is: a tree holds its children through
// these pointers, and a token may sit in several trees at once.
using JTokenPtr = std::shared_ptr<JToken>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// The payload of a scalar token: JBool, JInt, JLong, JFloat, JDouble or JString, in that order.
using JScalar = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// A node of a JSON document. Every node answers every typed question, in three families:
// As... throws JInvalidTypeException on the wrong kind, Get... gives an empty result, Opt...
// gives the caller's default. A missing member is a real node (JNone) that keeps the asked name.
// Tokens are owned by a std::shared_ptr: containers can only be made so (JObject::Make,
// JArray::Make), scalars and the empty kinds with std::make_shared or Create.
class JToken : public std::enable_shared_from_this<JToken> {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    [[nodiscard]] JType Type() const { return type_; }
    // The member name it was last stored under, or for a JNone the name that was asked for.
    [[nodiscard]] const std::string& Name() const { return name_; }

    // Indexers and counting; the base throws JInvalidTypeException ("Get[int]", "Get[string]",
    // "Set[int]", "Set[string]", "Count").
    [[nodiscard]] virtual JTokenPtr operator[](int index) const;
    [[nodiscard]] virtual JTokenPtr operator[](std::string_view name) const;
    virtual void Set(int index, JTokenPtr token);
    virtual void Set(std::string_view name, JTokenPtr token);
    [[nodiscard]] virtual int Count() const;
    // Dotted path lookup ("a.b.0"); never throws. What cannot be reached is a JNone: named by the
    // missing last part, or by the part that tried to step out of a JNone or a scalar (a.b.c over
    // {"a":{}} gives "c"); the whole path when called on a scalar.
    [[nodiscard]] virtual JTokenPtr Get(std::string_view path) const;
    // A new token of the same kind and value without a name; containers copy deeply.
    [[nodiscard]] virtual JTokenPtr Copy() const = 0;
    // Writes the token as JSON text.
    virtual void Write(JsonWriter& writer) const = 0;

    [[nodiscard]] JScalar AsValue() const;
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int32_t AsInt() const;
    [[nodiscard]] std::int64_t AsLong() const;
    [[nodiscard]] float AsFloat() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] JCollectionPtr AsCollection() const;
    [[nodiscard]] JArrayPtr AsArray() const;
    [[nodiscard]] JObjectPtr AsObject() const;
    template <class E>
    [[nodiscard]] E AsEnum() const { return static_cast<E>(AsInt()); }

    [[nodiscard]] std::optional<JScalar> GetValue() const;
    [[nodiscard]] std::optional<bool> GetBool() const;
    [[nodiscard]] std::optional<std::int32_t> GetInt() const;
    [[nodiscard]] std::optional<std::int64_t> GetLong() const;
    [[nodiscard]] std::optional<float> GetFloat() const;
    [[nodiscard]] std::optional<double> GetDouble() const;
    [[nodiscard]] std::optional<std::string> GetString() const;
    [[nodiscard]] JCollectionPtr GetCollection() const;
    [[nodiscard]] JArrayPtr GetArray() const;
    [[nodiscard]] JObjectPtr GetObject() const;

    // A JString's Opt number and bool forms parse its text; a number's OptString gives its text,
    // a bool's "True" or "False".
    [[nodiscard]] JScalar OptValue(JScalar def) const;
    [[nodiscard]] bool OptBool(bool def) const;
    [[nodiscard]] std::int32_t OptInt(std::int32_t def) const;
    [[nodiscard]] std::int64_t OptLong(std::int64_t def) const;
    [[nodiscard]] float OptFloat(float def) const;
    [[nodiscard]] double OptDouble(double def) const;
    [[nodiscard]] std::string OptString(std::string_view def) const;
    [[nodiscard]] std::string OptString() const { return OptString(std::string_view()); }
    [[nodiscard]] JCollectionPtr OptCollection(JCollectionPtr def) const;
    [[nodiscard]] JArrayPtr OptArray(JArrayPtr def) const;
    [[nodiscard]] JObjectPtr OptObject(JObjectPtr def) const;
    // These give a new empty container when the token is not one.
    [[nodiscard]] JCollectionPtr OptCollection() const;
    [[nodiscard]] JArrayPtr OptArray() const;
    [[nodiscard]] JObjectPtr OptObject() const;
    template <class E>
    [[nodiscard]] E OptEnum(E def) const {
        return static_cast<E>(OptInt(static_cast<std::int32_t>(def)));
    }

    // Reads of a member of this object (an element, for an array and a number text), with the
    // same results as the one-argument forms on that member; never throw. Named apart from those
    // forms so that OptString("msg") can never be taken for a read of the member "msg".
    [[nodiscard]] bool OptMemberBool(std::string_view name, bool def) const;
    [[nodiscard]] std::int32_t OptMemberInt(std::string_view name, std::int32_t def) const;
    [[nodiscard]] std::int64_t OptMemberLong(std::string_view name, std::int64_t def) const;
    [[nodiscard]] float OptMemberFloat(std::string_view name, float def) const;
    [[nodiscard]] double OptMemberDouble(std::string_view name, double def) const;
    [[nodiscard]] std::string OptMemberString(std::string_view name, std::string_view def) const;
    [[nodiscard]] JArrayPtr OptMemberArray(std::string_view name) const;
    [[nodiscard]] JObjectPtr OptMemberObject(std::string_view name) const;

    [[nodiscard]] bool Is(JType type) const { return type_ == type; }
    [[nodiscard]] bool IsNone() const { return type_ == JType::None; }
    [[nodiscard]] bool IsNull() const { return type_ == JType::Null; }
    [[nodiscard]] bool IsBool() const { return type_ == JType::Bool; }
    [[nodiscard]] bool IsNumber() const { return type_ == JType::Number; }
    [[nodiscard]] bool IsString() const { return type_ == JType::String; }
    [[nodiscard]] bool IsObject() const { return type_ == JType::Object; }
    [[nodiscard]] bool IsArray() const { return type_ == JType::Array; }
    [[nodiscard]] bool IsValid() const { return type_ > JType::Null; }
    [[nodiscard]] bool IsValue() const {
        return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String;
    }

    // Scalars give their plain text (a JString its text unquoted, a bool "True" or "False"),
    // JNull and JNone "null", containers compact JSON.
    [[nodiscard]] std::string ToString() const;
    // Pretty JSON text; a scalar cannot be a root and throws JsonException.
    [[nodiscard]] std::string ToFormatString() const;

    // The root of the text; an empty pointer for empty or blank text. Throws JsonException for
    // malformed text or a scalar root. Nothing after the first root is looked at.
    [[nodiscard]] static JTokenPtr Parse(std::string_view text);
    // Parse, or def when anything fails.
    [[nodiscard]] static JTokenPtr OptParse(std::string_view text, JTokenPtr def);
    // Builds the token for the reader's current token (an empty pointer for none, a name or an
    // end), reading on to the end of a container.
    [[nodiscard]] static JTokenPtr ParseToken(JsonReader& reader);

    // A token for a value: nullptr, an empty std::optional and a null const char* give a JNull;
    // a token is returned itself; bool, 32- and 64-bit integers, float, double and text give their
    // kinds; any other range gives a JArray of its elements passed through Create. Other values
    // throw JInvalidTypeException "Can not cast from {type} to JToken!".
    template <class T>
    [[nodiscard]] static JTokenPtr Create(const T& value);

    // Same class and equal payload for scalars (so JInt 1 != JLong 1, NaN != NaN), any JNull to any
    // JNull, any JNone to any JNone, identity for containers.
    friend bool operator==(const JToken& left, const JToken& right) {
        return &left == &right || left.EqualsToken(right);
    }
    // The same over pointers: two empty pointers are equal, one empty pointer equals nothing (so
    // a JNone is never equal to an empty pointer).
    [[nodiscard]] static bool Equals(const JTokenPtr& left, const JTokenPtr& right);

protected:
    explicit JToken(JType type) : type_(type) {}
    JToken(JType type, std::string name) : name_(std::move(name)), type_(type) {}

    [[noreturn]] void ThrowInvalid(std::string_view operation) const;
    [[nodiscard]] virtual bool EqualsToken(const JToken& other) const;
    // The member or element the name stands for, or an empty pointer; never throws.
    [[nodiscard]] virtual JTokenPtr FindChild(std::string_view name) const;
    [[nodiscard]] const JScalar* Payload() const;

private:
    friend class JObject;
    friend class JCollection;

    [[nodiscard]] static JTokenPtr MakeScalar(JScalar value);
    [[nodiscard]] static JTokenPtr MakeNull();
    [[nodiscard]] static JTokenPtr MakeEmptyArray();
    static void AppendElement(JToken& array, JTokenPtr element);
    [[noreturn]] static void ThrowNotCreatable(const std::type_info& type);

    std::string name_;
    JType type_;
};

// The kinds of value Create takes apart from ranges.
namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsTokenPointer : std::false_type {};
template <class T>
struct IsTokenPointer<std::shared_ptr<T>> : std::is_base_of<JToken, T> {};
}  // namespace detail

template <class T>
JTokenPtr JToken::Create(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return MakeNull();
    } else if constexpr (detail::IsTokenPointer<T>::value) {
        return value ? JTokenPtr(value) : MakeNull();
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value == nullptr ? MakeNull() : MakeScalar(std::string(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return MakeScalar(std::string(std::string_view(value)));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value.has_value() ? Create(*value) : MakeNull();
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return MakeScalar(JScalar(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4) {
        return MakeScalar(JScalar(static_cast<std::int32_t>(value)));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
        return MakeScalar(JScalar(static_cast<std::int64_t>(value)));
    } else if constexpr (std::ranges::range<T>) {
        JTokenPtr array = MakeEmptyArray();
        for (const auto& element : value) AppendElement(*array, Create(element));
        return array;
    } else {
        ThrowNotCreatable(typeid(T));
    }
}

}  // namespace foundation::json
