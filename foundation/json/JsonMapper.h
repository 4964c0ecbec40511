#pragma once

#include <functional>
#include <istream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/MapperRead.h"
#include "foundation/json/MapperTables.h"
#include "foundation/json/MapperWrite.h"
#include "foundation/json/ObjectMetadata.h"

namespace foundation::json {

template <class T>
using ExporterFunc = std::function<void(const T& value, JsonWriter& writer)>;
template <class TJson, class TValue>
using ImporterFunc = std::function<TValue(const TJson& value)>;

// Converts between plain C++ objects and JSON text, without the token model.
//
// What maps to what: std::string, float, double, std::int32_t, bool and std::int64_t through the
// writer's own operations; std::vector, std::list and std::deque as arrays; std::map and
// std::unordered_map (text, integer or enumeration keys) as objects; std::optional and
// std::shared_ptr as a value that may be null; enumerations as numbers; other integer widths and
// char through built-in converters; a type described by DescribeJson (see ObjectMetadata.h) as
// an object of its members. A scalar read into another type goes through the importer for that
// pair of types (custom first, then built-in: 32-bit integers into the other integer widths,
// float and double; 64-bit into 32-bit unsigned; a one-character string into char), else an
// enumeration takes the number, else the target's implicit conversion; nothing else converts (a
// JSON 2.5 arrives as a float and needs an importer to become a double member).
//
// Failures are JsonExceptions. Mapping may run on several threads at once; registering
// converters while others map is not supported.
class JsonMapper {
public:
    static constexpr int MaxNestingDepth = mapper_detail::MaxNestingDepth;

    // The text of obj, compact or pretty, through one shared writer. An empty std::optional or
    // std::shared_ptr throws std::invalid_argument naming "obj".
    template <class T>
    [[nodiscard]] static std::string ToJson(const T& obj, bool pretty = false) {
        if constexpr (mapper_traits::Optional<T>::value || mapper_traits::Shared<T>::value) {
            if (!obj) throw std::invalid_argument("obj");
        }
        const std::lock_guard<std::mutex> lock(mapper_detail::StaticWriterLock());
        JsonWriter& writer = mapper_detail::StaticWriter();
        writer.Reset();
        writer.SetPrettyPrint(pretty);
        mapper_detail::WriteValue(obj, writer, 0);
        return writer.ToString();
    }

    // Writes obj into the caller's writer (an empty wrapper as null).
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        mapper_detail::WriteValue(obj, writer, 0);
    }

    // One value of type T from the reader; empty when the input holds no value.
    template <class T>
    [[nodiscard]] static std::optional<T> ToObject(JsonReader& reader) {
        T value{};
        if (!mapper_detail::ReadValue(reader, value)) return std::nullopt;
        return value;
    }
    template <class T>
    [[nodiscard]] static std::optional<T> ToObject(std::istream& source) {
        JsonReader reader(source);
        return ToObject<T>(reader);
    }
    template <class T>
    [[nodiscard]] static std::optional<T> ToObject(std::string_view json) {
        JsonReader reader{std::string(json)};
        return ToObject<T>(reader);
    }

    // Replaces the exporter for exactly T; it wins over the built-in one.
    template <class T>
    static void RegisterExporter(ExporterFunc<T> exporter) {
        mapper_detail::StoreCustomExporter(typeid(T), [exporter = std::move(exporter)](const void* value, JsonWriter& writer) {
            exporter(*static_cast<const T*>(value), writer);
        });
    }

    // Replaces the importer from the reader's value type TJson (std::int32_t, std::int64_t,
    // std::uint64_t, float, double, std::string or bool) to TValue.
    template <class TJson, class TValue>
    static void RegisterImporter(ImporterFunc<TJson, TValue> importer) {
        mapper_detail::StoreCustomImporter(typeid(TJson), typeid(TValue),
                                           [importer = std::move(importer)](const void* in, void* out) {
                                               *static_cast<TValue*>(out) = importer(*static_cast<const TJson*>(in));
                                           });
    }

    static void UnregisterExporters() { mapper_detail::ClearCustomExporters(); }
    static void UnregisterImporters() { mapper_detail::ClearCustomImporters(); }
};

}  // namespace foundation::json
