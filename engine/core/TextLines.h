#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace engine {

// Cuts the first line off `text` and returns it without its '\n' (a '\r' before it stays);
// `text` keeps what follows. The last line need not end with '\n'.
[[nodiscard]] constexpr std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// The words of a line, split at blanks, tabs and carriage returns.
[[nodiscard]] inline std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Reads a whole word as a number, locale-free; false when the word is not exactly one number.
template <class Number>
[[nodiscard]] bool ParseNumber(std::string_view word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && stop == end;
}

}  // namespace engine
