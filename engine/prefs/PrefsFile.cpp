/*
 * Turns the preference entries into the file's text and back. Serialize writes the header, the
 * entries and their count. Parse checks the final line end, the header, the version and the count
 * before it reads an entry, and stops at the first fault with a reason and no entries. Both
 * directions share the prefixes and the escape letters, so a change on one side needs its match on
 * the other.
 */
#include "engine/prefs/PrefsFile.h"

#include <vector>

#include "engine/core/NumberText.h"
#include "engine/core/TextLines.h"

namespace engine {
namespace {

constexpr std::string_view HeaderPrefix = "prefs ";
constexpr std::string_view EndPrefix = "end\t";

// Escaping keeps real tabs and newlines free to separate fields and lines: a key of a, tab, b is
// stored as the four characters a\tb.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
                break;
        }
    }
}

// Undoes AppendEscaped. An escape letter it does not know gives nothing, and Parse then rejects
// the whole file rather than guess at the text.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash; a backslash that ends the text has none, and
        // reading on would pass the end.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    out += number_text::ExactText(value);
}

// The whole text as one number, or nothing; stored floats round-trip NaN and the infinities.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    if (!number_text::ParseNumber(text, value, number_text::NonFinite::Allowed)) return std::nullopt;
    return value;
}

std::string LineError(std::string_view what, std::size_t lineIndex) {
    std::string out{what};
    out += " on line ";
    AppendNumber(out, lineIndex + 1);
    return out;
}

// The lines of a text that ends with a line end; "\r\n" ends a line like "\n".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) lines.push_back(TakeLine(text));
    return lines;
}

// Each case builds the value from exactly the type its letter names, so the variant holds the same
// alternative that was stored.
std::optional<PrefsValue> ParseValue(char type, std::string_view text) {
    switch (type) {
        case 'i':
            if (auto value = ParseNumber<int>(text)) return PrefsValue{*value};
            return std::nullopt;
        case 'f':
            if (auto value = ParseNumber<float>(text)) return PrefsValue{*value};
            return std::nullopt;
        case 's':
            if (auto value = Unescape(text)) return PrefsValue{std::move(*value)};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The map is sorted by key, so equal stores give identical text whatever order the keys were set
// in.
std::string PrefsFile::Serialize(const PrefsEntries& entries) {
    std::string out{HeaderPrefix};
    AppendNumber(out, FormatVersion);
    out += '\n';
    for (const auto& [key, value] : entries) {
        // index() is 0, 1 or 2, so a float gets 'f'. Reordering the alternatives would change the
        // letters written, while ParseValue keeps its own mapping.
        out += "ifs"[value.index()];  // type letter, in the order of PrefsValue's alternatives
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (const int* number = std::get_if<int>(&value)) {
            AppendNumber(out, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            AppendNumber(out, *real);
        } else {
            AppendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // An empty store still writes the header and a count of 0, the two lines Parse needs at least.
    out += EndPrefix;
    AppendNumber(out, entries.size());
    out += '\n';
    return out;
}

// error is written only on failure; after a success it still holds whatever the caller had in it.
std::optional<PrefsEntries> PrefsFile::Parse(std::string_view text, std::string& error) {
    // The empty test must come first, since back() needs a character. A last line cut short is
    // caught here, before its count is looked at.
    if (text.empty() || text.back() != '\n') {
        error = "the file does not end with a complete line";
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    // Requiring two lines also keeps the unsigned lines.size() - 2 below from wrapping around.
    if (lines.size() < 2 || !lines.front().starts_with(HeaderPrefix)) {
        error = "the header line is missing";
        return std::nullopt;
    }
    const std::optional<int> version = ParseNumber<int>(lines.front().substr(HeaderPrefix.size()));
    // A version that does not parse is an empty optional, which compares unequal to any number and
    // so fails here too.
    if (version != FormatVersion) {
        error = "unknown format version";
        return std::nullopt;
    }
    const std::string_view last = lines.back();
    const std::optional<std::size_t> count =
        last.starts_with(EndPrefix) ? ParseNumber<std::size_t>(last.substr(EndPrefix.size())) : std::nullopt;
    // The header and the end line are not entries: a file with 3 entries has 5 lines, and 5 - 2
    // matches its count.
    if (!count || *count != lines.size() - 2) {
        error = "the file is incomplete";
        return std::nullopt;
    }

    PrefsEntries entries;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // The search starts past the type letter and the first tab. In "i\tCOINS\t10" it finds
        // position 7, so the key is the 5 characters from 2 and the value starts at 8. On a line
        // shorter than 2, find just returns npos.
        const std::size_t keyEnd = line.find('\t', 2);
        if (line.size() < 2 || line[1] != '\t' || keyEnd == std::string_view::npos) {
            error = LineError("malformed entry", i);
            return std::nullopt;
        }
        std::optional<std::string> key = Unescape(line.substr(2, keyEnd - 2));
        std::optional<PrefsValue> value = ParseValue(line[0], line.substr(keyEnd + 1));
        if (!key || !value) {
            error = LineError("malformed entry", i);
            return std::nullopt;
        }
        // emplace leaves the map unchanged when the key exists. Keys are compared after
        // unescaping.
        if (!entries.emplace(std::move(*key), std::move(*value)).second) {
            error = LineError("repeated key", i);
            return std::nullopt;
        }
    }
    return entries;
}

}  // namespace engine
