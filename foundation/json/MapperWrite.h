#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/MapperTables.h"
#include "foundation/json/MapperTraits.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/ObjectMetadata.h"
#include "foundation/json/TypeName.h"

namespace foundation::json::mapper_detail {

// Values are written at most this deep in containers and objects.
inline constexpr int MaxNestingDepth = 100;

// The text form of a dictionary key: the text itself, an integer's digits, an enumeration value's
// described name (else its number).
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (JsonDescribedEnum<K>) {
            for (const auto& [name, value] : EnumMetadataOf<K>().Values()) {
                if (value == key) return name;
            }
        }
        return number_text::IntegerText(static_cast<std::int64_t>(key));
    } else {
        static_assert(std::is_integral_v<K>, "dictionary keys are text, integers or enumerations");
        return number_text::IntegerText(static_cast<std::int64_t>(key));
    }
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer, int depth) {
    if (depth > MaxNestingDepth) {
        throw JsonException("Max allowed object depth reached while trying to export from type " +
                            TypeName(typeid(T)));
    }
    if constexpr (mapper_traits::Optional<T>::value || mapper_traits::Shared<T>::value) {
        if (!value) {
            writer.Write(nullptr);
        } else {
            WriteValue(*value, writer, depth);
        }
    } else if constexpr (mapper_traits::WriterScalar<T>) {
        writer.Write(value);
    } else if constexpr (mapper_traits::Sequence<T>::value) {
        writer.WriteArrayStart();
        for (const auto& element : value) WriteValue(element, writer, depth + 1);
        writer.WriteArrayEnd();
    } else if constexpr (mapper_traits::Dictionary<T>::value) {
        writer.WriteObjectStart();
        for (const auto& [key, element] : value) {
            writer.WritePropertyName(KeyText(key));
            WriteValue(element, writer, depth + 1);
        }
        writer.WriteObjectEnd();
    } else {
        if (const ErasedExporter* exporter = FindExporter(typeid(T))) {
            (*exporter)(&value, writer);
            return;
        }
        if constexpr (std::is_enum_v<T>) {
            using Underlying = std::underlying_type_t<T>;
            if constexpr (std::is_same_v<Underlying, std::int64_t> || std::is_same_v<Underlying, std::uint32_t> ||
                          std::is_same_v<Underlying, std::uint64_t>) {
                writer.Write(static_cast<std::uint64_t>(static_cast<Underlying>(value)));
            } else {
                writer.Write(static_cast<std::int32_t>(static_cast<Underlying>(value)));
            }
        } else if constexpr (JsonDescribed<T>) {
            writer.WriteObjectStart();
            for (const PropertyMetadata<T>* member : ObjectMetadataOf<T>().Members()) {
                if (!member->readable) continue;
                writer.WritePropertyName(member->name);
                member->write(value, writer, depth + 1);
            }
            writer.WriteObjectEnd();
        } else {
            throw JsonException("Type " + TypeName(typeid(T)) + " has no JSON description or exporter");
        }
    }
}

}  // namespace foundation::json::mapper_detail
