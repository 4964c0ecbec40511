#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework::localization {

// One argument of a text's "{0}", "{1}" ... placeholders, written when it is made: integers in
// decimal, reals as their shortest text with the current culture's decimal separator ("0,99" in
// fr), bools as "True" or "False", texts as they are.
class TextArg {
public:
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    TextArg(I value) : text_(Integer(static_cast<long long>(value))) {}
    TextArg(bool value) : text_(value ? "True" : "False") {}
    TextArg(float value);
    TextArg(double value);
    TextArg(std::string text) : text_(std::move(text)) {}
    TextArg(std::string_view text) : text_(text) {}
    TextArg(const char* text) : text_(text) {}

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    static std::string Integer(long long value);
    std::string text_;
};

// `pattern` with "{n}" replaced by argument n and "{{", "}}" by single braces; none when a
// placeholder names no argument or a brace stands alone.
[[nodiscard]] std::optional<std::string> FormatText(std::string_view pattern, const std::vector<TextArg>& args);

}  // namespace framework::localization
