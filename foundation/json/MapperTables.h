#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <typeindex>

#include "foundation/json/JsonToken.h"

namespace foundation::json {

class JsonReader;
class JsonWriter;

// The mapper's shared state: converter tables by type, and the one writer used for text output.
namespace mapper_detail {

// Writes the object behind the pointer.
using ErasedExporter = std::function<void(const void* value, JsonWriter& writer)>;
// Converts the reader's value behind `in` into the target object behind `out`.
using ErasedImporter = std::function<void(const void* in, void* out)>;

// The custom exporter for exactly this type, else the built-in one, else none.
[[nodiscard]] const ErasedExporter* FindExporter(std::type_index type);
// The custom importer from the reader's value type to the target, else the built-in one.
[[nodiscard]] const ErasedImporter* FindImporter(std::type_index from, std::type_index to);
void StoreCustomExporter(std::type_index type, ErasedExporter exporter);
void StoreCustomImporter(std::type_index from, std::type_index to, ErasedImporter importer);
void ClearCustomExporters();
void ClearCustomImporters();

// The shared writer of JsonMapper::ToJson(obj, pretty); use only while holding the lock.
[[nodiscard]] std::mutex& StaticWriterLock();
[[nodiscard]] JsonWriter& StaticWriter();

// The reader's value as text for messages ("True", "2.5", the text itself).
[[nodiscard]] std::string ValueText(const JsonTokenValue& value);
// Reads past the value that starts at the reader's next token (a whole container, if one).
void SkipValue(JsonReader& reader);

}  // namespace mapper_detail
}  // namespace foundation::json
