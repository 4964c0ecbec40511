#pragma once

#include <string_view>

namespace engine {

// Cuts the first line off `text` and returns it without its '\n' (a '\r' before it stays);
// `text` keeps what follows. The last line need not end with '\n'.
[[nodiscard]] constexpr std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

}  // namespace engine
