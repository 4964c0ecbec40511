/*
 * Holds the tables through which the mapper converts values, keyed by exact run-time type.
 * FindExporter and FindImporter look in the custom tables before the base ones, so a registration
 * overrides a built-in conversion and clearing brings it back. The base tables are built once, on
 * first use, and stay constant. Beside them stand a shared writer with a mutex, the text of values
 * for messages, and the skipping of unwanted values.
 */
#include "foundation/json/MapperTables.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/TypeName.h"

namespace foundation::json::mapper_detail {
namespace {

using ImporterKey = std::pair<std::type_index, std::type_index>;

// The exporter gets an untyped pointer and casts it back unchecked, so the key must be the typeid
// of the very type pointed to. The 8 and 16 bit types registered this way fit std::int32_t without
// loss.
template <class Small>
void RegisterWidening(std::unordered_map<std::type_index, ErasedExporter>& table) {
    table.emplace(typeid(Small), [](const void* value, JsonWriter& writer) {
        writer.Write(static_cast<std::int32_t>(*static_cast<const Small*>(value)));
    });
}

// std::uint32_t is widened too: 4294967295 has no std::int32_t form, and without the cast the
// Write overloads would be ambiguous.
template <class Unsigned>
void RegisterUnsigned(std::unordered_map<std::type_index, ErasedExporter>& table) {
    table.emplace(typeid(Unsigned), [](const void* value, JsonWriter& writer) {
        writer.Write(static_cast<std::uint64_t>(*static_cast<const Unsigned*>(value)));
    });
}

const std::unordered_map<std::type_index, ErasedExporter>& BaseExporters() {
    static const auto table = [] {
        std::unordered_map<std::type_index, ErasedExporter> built;
        RegisterWidening<std::uint8_t>(built);
        RegisterWidening<std::int8_t>(built);
        RegisterWidening<std::int16_t>(built);
        RegisterWidening<std::uint16_t>(built);
        RegisterUnsigned<std::uint32_t>(built);
        RegisterUnsigned<std::uint64_t>(built);
        // char is a distinct type from std::int8_t and std::uint8_t, and is written as a
        // one-character string instead of a number. The length is given because no terminator
        // follows.
        built.emplace(typeid(char), [](const void* value, JsonWriter& writer) {
            writer.Write(std::string_view(static_cast<const char*>(value), 1));
        });
        return built;
    }();
    return table;
}

// A numeric conversion that fails when the value does not fit the target.
template <class From, class To>
void RegisterChecked(std::map<ImporterKey, ErasedImporter>& table) {
    table.emplace(ImporterKey(typeid(From), typeid(To)), [](const void* in, void* out) {
        const From value = *static_cast<const From*>(in);
        // std::in_range compares the true values across signedness, so 300 fails for std::uint8_t
        // and -1 for std::uint64_t instead of wrapping. Floating targets need no check, as they
        // span the std::int32_t range, though float rounds 16777217 to 16777216.
        if constexpr (std::is_integral_v<To>) {
            if (!std::in_range<To>(value)) {
                throw JsonException("Value " + number_text::IntegerText(static_cast<std::int64_t>(value)) +
                                    " is out of range for type " + TypeName(typeid(To)));
            }
        }
        *static_cast<To*>(out) = static_cast<To>(value);
    });
}

// A fraction arrives as a float when a float holds its digits, else as a double: either reaches a
// float or double member. A float widens through its shortest digits (0.1f gives 0.1, not
// 0.100000001); a double narrows to the nearest float and fails past the float range.
void RegisterFractions(std::map<ImporterKey, ErasedImporter>& table) {
    table.emplace(ImporterKey(typeid(float), typeid(double)), [](const void* in, void* out) {
        const float value = *static_cast<const float*>(in);
        double widened = value;  // kept for NaN and the infinities, which have no digits to read
        static_cast<void>(number_text::ParseNumber(number_text::ExactText(value), widened));
        *static_cast<double*>(out) = widened;
    });
    table.emplace(ImporterKey(typeid(double), typeid(float)), [](const void* in, void* out) {
        const double value = *static_cast<const double*>(in);
        // A finite double beyond the float range, such as 1e39, must not reach the cast, which C++
        // leaves undefined for it. The isfinite test lets infinity pass, which would otherwise
        // compare as too large.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            throw JsonException("Value " + number_text::DoubleText(value) + " is out of range for type " +
                                TypeName(typeid(float)));
        *static_cast<float*>(out) = static_cast<float>(value);
    });
}

// Pairs of equal types are absent because AssignScalar copies those before looking here. The
// source type comes first in the key; std::map suits it, as std::pair has no std::hash.
const std::map<ImporterKey, ErasedImporter>& BaseImporters() {
    static const auto table = [] {
        std::map<ImporterKey, ErasedImporter> built;
        RegisterChecked<std::int32_t, std::uint8_t>(built);
        RegisterChecked<std::int32_t, std::uint64_t>(built);
        RegisterChecked<std::int32_t, std::int64_t>(built);
        RegisterChecked<std::int32_t, std::int8_t>(built);
        RegisterChecked<std::int32_t, std::int16_t>(built);
        RegisterChecked<std::int32_t, std::uint16_t>(built);
        RegisterChecked<std::int32_t, std::uint32_t>(built);
        RegisterChecked<std::int32_t, float>(built);
        RegisterChecked<std::int32_t, double>(built);
        RegisterChecked<std::int64_t, std::uint32_t>(built);
        RegisterFractions(built);
        built.emplace(ImporterKey(typeid(std::string), typeid(char)), [](const void* in, void* out) {
            const auto& text = *static_cast<const std::string*>(in);
            // size() counts bytes, so the empty string and a UTF-8 character of two or more bytes
            // are refused.
            if (text.size() != 1) throw JsonException("String must be exactly one character long");
            *static_cast<char*>(out) = text.front();
        });
        return built;
    }();
    return table;
}

// A function-local static is constructed on first use, so a registration made during static
// initialization elsewhere finds a ready table.
std::unordered_map<std::type_index, ErasedExporter>& CustomExporters() {
    static std::unordered_map<std::type_index, ErasedExporter> table;
    return table;
}

std::map<ImporterKey, ErasedImporter>& CustomImporters() {
    static std::map<ImporterKey, ErasedImporter> table;
    return table;
}

}  // namespace

// The pointer refers into a table: adding other types leaves it valid, while ClearCustomExporters
// ends the life of a custom entry. Null means that neither table knows the type.
const ErasedExporter* FindExporter(std::type_index type) {
    if (const auto custom = CustomExporters().find(type); custom != CustomExporters().end()) return &custom->second;
    if (const auto base = BaseExporters().find(type); base != BaseExporters().end()) return &base->second;
    return nullptr;
}

const ErasedImporter* FindImporter(std::type_index from, std::type_index to) {
    const ImporterKey key(from, to);
    if (const auto custom = CustomImporters().find(key); custom != CustomImporters().end()) return &custom->second;
    if (const auto base = BaseImporters().find(key); base != BaseImporters().end()) return &base->second;
    return nullptr;
}

void StoreCustomExporter(std::type_index type, ErasedExporter exporter) {
    CustomExporters().insert_or_assign(type, std::move(exporter));
}

void StoreCustomImporter(std::type_index from, std::type_index to, ErasedImporter importer) {
    CustomImporters().insert_or_assign(ImporterKey(from, to), std::move(importer));
}

void ClearCustomExporters() { CustomExporters().clear(); }
void ClearCustomImporters() { CustomImporters().clear(); }

// StaticWriter does not take this lock. Callers on several threads have to hold it from their
// first call until they have copied the text, because ToString returns a reference to the shared
// buffer.
std::mutex& StaticWriterLock() {
    static std::mutex lock;
    return lock;
}

// State is kept between uses: after a finished root, validation refuses the next write until
// Reset.
JsonWriter& StaticWriter() {
    static JsonWriter writer;
    return writer;
}

std::string ValueText(const JsonTokenValue& value) {
    // The cases are positions in JsonTokenValue and must follow its order; a mismatched std::get
    // throws std::bad_variant_access.
    switch (value.index()) {
        case 1: return std::get<bool>(value) ? "True" : "False";
        case 2: return number_text::IntegerText(std::get<std::int32_t>(value));
        case 3: return number_text::IntegerText(std::get<std::int64_t>(value));
        // Formatted as unsigned, since 18446744073709551615 cast to std::int64_t would read -1.
        case 4: {
            char text[number_text::MaxNumberText];
            return std::string(text, number_text::FormatUnsigned(std::get<std::uint64_t>(value), text));
        }
        case 5: return number_text::FloatText(std::get<float>(value));
        case 6: return number_text::DoubleText(std::get<double>(value));
        case 7: return std::get<std::string>(value);
        default: return "";
    }
}

// Expects the reader just before the value and leaves it on the value's last token. For
// [1,{"a":2}] depth goes 1, 2, 1, 0 and the loop stops at the outer bracket; a scalar takes a
// single Read. If the input ends inside the value, the false Read stops the loop.
void SkipValue(JsonReader& reader) {
    if (!reader.Read()) return;
    if (reader.Token() != JsonToken::ObjectStart && reader.Token() != JsonToken::ArrayStart) return;
    int depth = 1;
    while (depth > 0 && reader.Read()) {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) ++depth;
        if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --depth;
    }
}

}  // namespace foundation::json::mapper_detail
