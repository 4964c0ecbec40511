/*
 * Turns typed values into text and back through the engine's number_text helpers. The numeric
 * parsers share one template that differs only by type, while bools have their own parser.
 */
#include "foundation/security/PrefValueText.h"

#include "engine/core/NumberText.h"

namespace foundation {
namespace {

namespace number_text = engine::number_text;

// Stored values round-trip every float, NaN and the infinities included.
template <typename T>
std::optional<T> ParseStored(std::string_view text) {
    T value{};
    if (!number_text::ParseNumber(text, value, number_text::NonFinite::Allowed)) return std::nullopt;
    return value;
}

}  // namespace

// One writer serves both integer widths, as an int32 widens to int64 without loss; the reader
// picks the width by calling ParseInt or ParseLong.
std::string IntText(std::int64_t value) { return number_text::ExactText(value); }
// Passed on as a float, not widened: 0.1f as a double is about 0.10000000149, no longer the double
// 0.1.
std::string FloatText(float value) { return number_text::ExactText(value); }
std::string DoubleText(double value) { return number_text::ExactText(value); }
std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<std::int32_t> ParseInt(std::string_view text) { return ParseStored<std::int32_t>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseStored<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseStored<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseStored<double>(text); }
std::optional<bool> ParseBool(std::string_view text) { return number_text::ParseBool(text); }

}  // namespace foundation
