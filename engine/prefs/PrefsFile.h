#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference: an integer, a float or a text.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// The text form of the preference file:
//   a header line "prefs <version>",
//   one line per entry "<type>\t<key>\t<value>" with type i, f or s,
//   a last line "end\t<number of entries>" so that a cut-off file is recognised.
// Keys and texts escape backslash, tab, newline and carriage return as \\ \t \n \r.
// Numbers are locale-free; floats use the shortest form that reads back to the same bits.
class PrefsFile {
public:
    PrefsFile() = delete;

    static constexpr int FormatVersion = 1;

    [[nodiscard]] static std::string Serialize(const PrefsEntries& entries);
    // The entries of a complete, well-formed file; nothing when any part of it is damaged.
    // error receives a short reason on failure.
    [[nodiscard]] static std::optional<PrefsEntries> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
