/*
 * Turns arguments into text as they are constructed and puts them into numbered placeholders. A
 * real number takes its separator from the culture current at that moment, so an argument kept
 * across a language change keeps the old one.
 */
#include "framework/localization/TextArg.h"

#include <algorithm>

#include "foundation/json/NumberText.h"
#include "framework/localization/Localization.h"

namespace framework::localization {

namespace {

std::string InCulture(std::string text) {
    std::ranges::replace(text, '.', Localization::Culture().decimalSeparator);
    return text;
}

}  // namespace

TextArg::TextArg(float value) : text_(InCulture(foundation::json::number_text::FloatText(value))) {}

TextArg::TextArg(double value) : text_(InCulture(foundation::json::number_text::DoubleText(value))) {}

std::string TextArg::Integer(long long value) { return foundation::json::number_text::IntegerText(value); }

std::optional<std::string> FormatText(std::string_view pattern, const std::vector<TextArg>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '}') {
            if (at + 1 < pattern.size() && pattern[at + 1] == '}') {
                out += '}';
                ++at;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == '{') {
            out += '{';
            ++at;
            continue;
        }
        // Only decimal digits may stand between the braces: "{}" and "{0:N2}" give none, while
        // "{01}" means argument 1.
        const std::size_t close = pattern.find('}', at + 1);
        if (close == std::string_view::npos || close == at + 1) return std::nullopt;
        std::size_t index = 0;
        for (std::size_t digit = at + 1; digit < close; ++digit) {
            // The size check runs before each further digit, so a long run of digits cannot
            // overflow index. With two arguments, "{123}" reaches 12 and stops at the 3.
            if (pattern[digit] < '0' || pattern[digit] > '9' || index > args.size()) return std::nullopt;
            index = index * 10 + static_cast<std::size_t>(pattern[digit] - '0');
        }
        if (index >= args.size()) return std::nullopt;
        // The argument is appended without being scanned, so braces inside it are plain text.
        out += args[index].text();
        at = close;
    }
    return out;
}

}  // namespace framework::localization
