#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The one blank test of text formats: space, tab, line feed, vertical tab, form feed, carriage return.
[[nodiscard]] constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

[[nodiscard]] constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts the first line off `text` and returns it without its line end ("\n" or "\r\n");
// `text` keeps what follows. The last line need not end with '\n'.
[[nodiscard]] constexpr std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// The words of a line, split at blanks.
[[nodiscard]] inline std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) return words;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        words.push_back(line.substr(start, at - start));
    }
}

}  // namespace engine
