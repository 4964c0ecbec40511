/*
 * Fills C++ objects from the tokens of a JsonReader, choosing the path by the target type at
 * compile time. ReadValue takes the next token and ReadCurrent acts on it: scalars go to
 * AssignScalar, while arrays, dictionaries and described types read their parts through further
 * calls. A value that was read leaves the reader on its last token, so the enclosing loop can go
 * on with its next Read. Arrays and objects are built in a local and moved out when complete, so
 * an exception on the way leaves the target as it was.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/MapperTables.h"
#include "foundation/json/MapperTraits.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/ObjectMetadata.h"
#include "foundation/json/TypeName.h"

namespace foundation::json::mapper_detail {

// A dictionary key from a member name: the name itself, an enumeration value by its described
// name or its number, an integer by its digits.
template <class K>
K KeyFromName(const std::string& name) {
    if constexpr (std::is_same_v<K, std::string>) {
        return name;
    } else {
        // Described names are tried first. A name that matches none falls through to the numeric
        // form, so "3" gives the enumeration value 3 whether or not it is described.
        if constexpr (JsonDescribedEnum<K>) {
            for (const auto& [valueName, value] : EnumMetadataOf<K>().Values()) {
                if (valueName == name) return value;
            }
        }
        static_assert(std::is_enum_v<K> || std::is_integral_v<K>, "dictionary keys are text, integers or enumerations");
        using Number =
            typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        // Number is the underlying type of an enumeration, else K itself. Its ::type is taken
        // after the choice, because std::underlying_type is ill-formed for other types.
        Number number{};
        const auto parsed = std::from_chars(name.data(), name.data() + name.size(), number);
        // from_chars stops at the first foreign character, so the end pointer is compared too: 12x
        // fails instead of giving 12. An empty name or a number too large for the type fails
        // through ec.
        if (parsed.ec != std::errc{} || parsed.ptr != name.data() + name.size()) {
            throw JsonException("Can't convert the name '" + name + "' to a key of type " + TypeName(typeid(K)));
        }
        return static_cast<K>(number);
    }
}

// Stores a scalar read from the text into the target: the same type as is, else an importer,
// else an enumeration by number, else the target's implicit conversion.
template <class U>
void AssignScalar(const JsonTokenValue& value, U& out) {
    std::visit(
        [&](const auto& scalar) {
            using S = std::decay_t<decltype(scalar)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                return;
            } else if constexpr (std::is_same_v<S, U>) {
                out = scalar;
            } else {
                // Looked up before the built-in rules, so an importer registered for the pair also
                // decides for enumerations and classes. Identical types were copied above and
                // never consult one.
                if (const ErasedImporter* importer = FindImporter(typeid(S), typeid(U))) {
                    (*importer)(&scalar, &out);
                    return;
                }
                // bool counts as integral in C++ and is excluded by hand, so true does not become
                // enumeration value 1.
                if constexpr (std::is_enum_v<U> && std::is_integral_v<S> && !std::is_same_v<S, bool>) {
                    out = static_cast<U>(scalar);
                } else if constexpr (std::is_class_v<U> && std::is_convertible_v<const S&, U>) {
                    out = U(scalar);
                } else {
                    // Built-in conversions without an importer, such as double to int, end here
                    // because the branch above is limited to classes.
                    throw JsonException("Can't assign value '" + ValueText(value) + "' (type " + TypeName(typeid(S)) +
                                        ") to type " + TypeName(typeid(U)));
                }
            }
        },
        value);
}

template <class T>
bool ReadCurrent(JsonReader& reader, T& out);

// Reads one value of type T from the reader's next token. False when the result is missing: a
// null read into a std::optional or std::shared_ptr (which are then empty), or no value at all
// (the end of an array, or the end of the input).
template <class T>
bool ReadValue(JsonReader& reader, T& out) {
    reader.Read();
    return ReadCurrent(reader, out);
}

// Works on the token the reader already stands on, whereas ReadValue advances first.
template <class T>
bool ReadCurrent(JsonReader& reader, T& out) {
    const JsonToken token = reader.Token();
    if (token == JsonToken::ArrayEnd) return false;
    if constexpr (mapper_traits::Optional<T>::value || mapper_traits::Shared<T>::value) {
        if (token == JsonToken::Null) {
            out = T{};
            return false;
        }
        using Inner = typename std::conditional_t<mapper_traits::Optional<T>::value, mapper_traits::Optional<T>,
                                                  mapper_traits::Shared<T>>::Inner;
        if constexpr (mapper_traits::Optional<T>::value) {
            // Read into a local first, so out changes only when a value is present.
            Inner inner{};
            const bool present = ReadCurrent(reader, inner);
            if (present) out = std::move(inner);
            return present;
        } else {
            auto inner = std::make_shared<Inner>();
            const bool present = ReadCurrent(reader, *inner);
            if (present) out = std::move(inner);
            return present;
        }
    } else {
        switch (token) {
            case JsonToken::Null:
                throw JsonException("Can't assign null to an Instance of type " + TypeName(typeid(T)));
            case JsonToken::Int:
            case JsonToken::Long:
            case JsonToken::Float:
            case JsonToken::Double:
            case JsonToken::String:
            case JsonToken::Boolean:
                AssignScalar(reader.Value(), out);
                return true;
            case JsonToken::ArrayStart:
                if constexpr (mapper_traits::Sequence<T>::value) {
                    T result;
                    while (true) {
                        typename T::value_type element{};
                        const bool present = ReadValue(reader, element);
                        // A false result alone does not end the array: a null read into an
                        // optional element also returns false but stands on Null, so [1,null]
                        // gives two elements. A nested array stands on its own ArrayEnd but
                        // returns true.
                        if (!present && reader.Token() == JsonToken::ArrayEnd) break;
                        // No token is left; without this test the loop would go on appending
                        // elements.
                        if (!present && reader.Token() == JsonToken::None) break;
                        result.push_back(std::move(element));
                    }
                    out = std::move(result);
                    return true;
                } else {
                    throw JsonException("Type " + TypeName(typeid(T)) + " can't act as an array");
                }
            case JsonToken::ObjectStart:
                if constexpr (mapper_traits::Dictionary<T>::value) {
                    T result;
                    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
                        // The key is made before ReadValue, which moves the reader on and replaces
                        // Value().
                        auto key = KeyFromName<typename T::key_type>(std::get<std::string>(reader.Value()));
                        typename T::mapped_type element{};
                        ReadValue(reader, element);
                        // When a name is repeated the last value wins. The result of ReadValue is
                        // not needed, as a null for an optional type is stored as an empty
                        // element.
                        result.insert_or_assign(std::move(key), std::move(element));
                    }
                    out = std::move(result);
                    return true;
                } else if constexpr (JsonDescribed<T>) {
                    // Members that the text does not name keep the values of a freshly built T.
                    T result{};
                    const ObjectMetadata<T>& metadata = ObjectMetadataOf<T>();
                    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
                        const std::string name = std::get<std::string>(reader.Value());
                        if (const PropertyMetadata<T>* member = metadata.Find(name)) {
                            member->read(result, reader);
                        } else if (reader.SkipNonMembers()) {
                            // The reader still stands on the name; SkipValue reads the value
                            // itself, so the next Read gives the following name or the closing
                            // brace.
                            SkipValue(reader);
                        } else {
                            throw JsonException("The type " + TypeName(typeid(T)) + " doesn't have the property '" +
                                                name + "'");
                        }
                    }
                    out = std::move(result);
                    return true;
                } else {
                    throw JsonException("Type " + TypeName(typeid(T)) + " can't act as an object");
                }
            // Reached for None, PropertyName and ObjectEnd: no value starts here, and out is
            // untouched.
            default:
                return false;
        }
    }
}

}  // namespace foundation::json::mapper_detail
