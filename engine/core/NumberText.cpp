/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale.
 * Floating values are first written as shortest scientific digits, then LayOutGeneral rearranges
 * those digits into fixed or exponent form without rounding again. The parsers trim blanks, tidy
 * the forms that from_chars would refuse, and accept a number only when the whole remaining text
 * was consumed.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/AsciiCase.h"
#include "engine/core/TextLines.h"

namespace engine::number_text {
namespace {

// Lays out the shortest scientific digits of a value ("-1.2345e+06") in general form.
std::size_t LayOutGeneral(const char* sci, std::size_t length, int fixedLimit, char* out) {
    // For 1234.5 the input is "1.2345e+03": the digits become "12345" and the exponent 3, so four
    // digits go before the point.
    std::size_t pos = 0;
    std::size_t i = 0;
    if (sci[i] == '-') {
        out[pos++] = '-';
        ++i;
    }
    char digits[24];
    std::size_t digitCount = 0;
    while (i < length && sci[i] != 'e') {
        if (sci[i] != '.') digits[digitCount++] = sci[i];
        ++i;
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    std::from_chars(sci + i + 1 + (sci[i + 1] == '+' ? 1 : 0), sci + length, exponent);

    // With a limit of 7, 1234567 (exponent 6) stays in fixed notation, while 10000000 (exponent 7)
    // becomes "1E+07".
    if (exponent < -4 || exponent >= fixedLimit) {
        out[pos++] = digits[0];
        if (digitCount > 1) {
            out[pos++] = '.';
            std::memcpy(out + pos, digits + 1, digitCount - 1);
            pos += digitCount - 1;
        }
        out[pos++] = 'E';
        out[pos++] = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // Pads the exponent to at least two digits; three-digit exponents are written whole.
        if (magnitude < 10) out[pos++] = '0';
        pos = static_cast<std::size_t>(std::to_chars(out + pos, out + MaxNumberText, magnitude).ptr - out);
        return pos;
    }
    if (exponent < 0) {
        out[pos++] = '0';
        out[pos++] = '.';
        // Writes one zero fewer than the exponent's magnitude: 0.00123 has exponent -3, so two
        // zeros precede "123".
        for (int z = -1; z > exponent; --z) out[pos++] = '0';
        std::memcpy(out + pos, digits, digitCount);
        return pos + digitCount;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Zeros stand in when the digits run out before the point: 1200 arrives as digits "12" with
    // exponent 3 and gives "1200".
    for (std::size_t d = 0; d < integerDigits; ++d) out[pos++] = d < digitCount ? digits[d] : '0';
    if (digitCount > integerDigits) {
        out[pos++] = '.';
        std::memcpy(out + pos, digits + integerDigits, digitCount - integerDigits);
        pos += digitCount - integerDigits;
    }
    return pos;
}

template <class F>
std::size_t FormatFloating(F value, int fixedLimit, char* buffer) {
    // Non-finite values must leave here, because LayOutGeneral expects digits and an exponent. A
    // NaN's sign is dropped.
    if (std::isnan(value)) {
        std::memcpy(buffer, "NaN", 3);
        return 3;
    }
    if (std::isinf(value)) {
        const char* text = value < 0 ? "-Infinity" : "Infinity";
        const std::size_t length = std::strlen(text);
        std::memcpy(buffer, text, length);
        return length;
    }
    char sci[MaxNumberText];
    // Without a precision argument to_chars gives the shortest digits that read back in type F.
    // Widening a float to double first would turn 0.1 into a long tail of digits.
    const auto result = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    return LayOutGeneral(sci, static_cast<std::size_t>(result.ptr - sci), fixedLimit, buffer);
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Once a '+' is removed, from_chars would read the rest of "+-5" as -5, so a second sign is
    // refused here.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    I value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // An error code covers overflow and text without digits; the pointer test catches leftovers,
    // as in "12x".
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    text = TrimBlanks(text);
    std::string cleaned;
    cleaned.reserve(text.size());
    bool beforePoint = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') beforePoint = false;
        // Commas are dropped without checking the grouping: "1,234.5" reads as 1234.5 and "1,2" as
        // 12. A leading comma, or one after the point or exponent, is kept and makes the parse
        // fail.
        if (c == ',' && beforePoint && !cleaned.empty()) continue;
        // Only a '+' at the very start is skipped; the one in "1e+5" stays, since from_chars
        // accepts a signed exponent.
        if (c == '+' && i == 0) continue;
        cleaned.push_back(c);
    }
    const std::size_t start = !cleaned.empty() && cleaned.front() == '-' ? 1 : 0;
    if (start >= cleaned.size()) return std::nullopt;
    const char first = cleaned[start];
    // Keeps out "inf" and "nan", which from_chars would otherwise accept for floating types.
    if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
    F value{};
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    if (result.ec != std::errc{} || result.ptr != cleaned.data() + cleaned.size()) return std::nullopt;
    return value;
}

}  // namespace

// The buffer must have room for MaxNumberText characters. No terminating null is written, so
// callers need the returned length.
std::size_t FormatInteger(std::int64_t value, char* buffer) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + MaxNumberText, value).ptr - buffer);
}

std::size_t FormatUnsigned(std::uint64_t value, char* buffer) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + MaxNumberText, value).ptr - buffer);
}

std::size_t FormatFloat(float value, char* buffer) { return FormatFloating(value, 7, buffer); }
std::size_t FormatDouble(double value, char* buffer) { return FormatFloating(value, 15, buffer); }

std::string IntegerText(std::int64_t value) {
    char buffer[MaxNumberText];
    return std::string(buffer, FormatInteger(value, buffer));
}

std::string FloatText(float value) {
    char buffer[MaxNumberText];
    return std::string(buffer, FormatFloat(value, buffer));
}

std::string DoubleText(double value) {
    char buffer[MaxNumberText];
    return std::string(buffer, FormatDouble(value, buffer));
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace engine::number_text
