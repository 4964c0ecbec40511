/*
 * Turns marked-up text into one styled character per visible code point. ParseRichText decodes the
 * UTF-8 first, then walks the code points and hands each bracketed piece to TagState, which holds
 * the open tags as stacks and counters. A piece that TagState accepts changes the look of what
 * follows and is left out of the output; a refused one is kept as plain characters. ParseColor and
 * Unquote read the tag values.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Six digits get an opaque alpha appended, so #FF8000 becomes 0xFF8000FF and yields 255, 128, 0,
// 255. Names must match exactly, including case.
std::optional<Color32> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
        // Parsing must consume the whole value, otherwise a bad digit near the end would pass with
        // only part of the number read.
        if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
        if (value.size() == 6) bits = (bits << 8) | 0xFF;
        return Color32(static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                       static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits));
    }
    struct Named {
        std::string_view name;
        Color32 color;
    };
    static constexpr Named names[] = {
        {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},  {"orange", {255, 165, 0, 255}},
    };
    for (const Named& named : names)
        if (named.name == value) return named.color;
    return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The open tags while the text is read.
struct TagState {
    // The bottom entry of both stacks is the base look. End tags pop only above it, so back() is
    // valid throughout.
    std::vector<Color32> colors;
    std::vector<int> sizes;
    // Counters rather than flags, so nested <b><b> needs two end tags before bold stops.
    int bold = 0;
    int italic = 0;

    // Applies one tag's text (between the brackets); false when it is not a tag we know.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
            return true;
        }
        // An end tag with nothing open falls through to false and stays visible as text.
        if ((tag == "/b" && bold > 0) || (tag == "/i" && italic > 0)) {
            --(tag == "/b" ? bold : italic);
            return true;
        }
        if ((tag == "/color" && colors.size() > 1) || (tag == "/size" && sizes.size() > 1)) {
            if (tag == "/color")
                colors.pop_back();
            else
                sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = ParseColor(Unquote(tag.substr(6)));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            const std::string_view value = Unquote(tag.substr(5));
            int size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // Trailing characters and sizes of zero or below are refused, so "20px" leaves the tag
            // as text.
            if (error != std::errc{} || end != value.data() + value.size() || size <= 0) return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, bool rich, const StyledChar& base) {
    const std::u32string codes = utf8::Decode(utf8);
    std::vector<StyledChar> out;
    out.reserve(codes.size());
    TagState state{.colors = {base.color}, .sizes = {base.size}};
    for (size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == U'<') {
            const size_t close = codes.find(U'>', i);
            std::string tag;
            bool ascii = close != std::u32string::npos;
            // Tags are matched as bytes, so a non-ASCII code point rules the piece out. With no
            // closing bracket the loop doesn't run at all.
            for (size_t k = i + 1; ascii && k < close; ++k) {
                ascii = codes[k] < 128;
                tag.push_back(static_cast<char>(codes[k]));
            }
            if (ascii && state.Apply(tag)) {
                // The loop's own increment then steps past the bracket. When a tag is refused only
                // the '<' is emitted and reading resumes right after it, so in "<<b>" the second
                // bracket still opens a bold tag.
                i = close;
                continue;
            }
        }
        // Tags can add bold or italic to the base but not take them away.
        out.push_back({codes[i], state.colors.back(), state.sizes.back(), base.bold || state.bold > 0,
                       base.italic || state.italic > 0});
    }
    return out;
}

}  // namespace engine
