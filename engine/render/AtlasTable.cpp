/*
 * Reads an atlas description line by line and stops at the first fault. The first word and the
 * number of words together choose the branch, so a known keyword with the wrong number of words
 * counts as unreadable. The size line must come before the sprites, because each sprite is checked
 * against it as it is read. The other lines may stand anywhere, and whether they were present is
 * tested after the last line.
 */
#include "engine/render/AtlasTable.h"

#include <set>

#include "engine/core/NumberText.h"
#include "engine/core/TextLines.h"

namespace engine {
namespace {

// Finite numbers only: a NaN rect or pivot would hide the sprite without a word.
bool ParseFloats(const std::vector<std::string_view>& words, std::size_t first, std::size_t count, float* out) {
    // The caller must make sure that words holds first + count items and out has room for count;
    // neither is checked here.
    for (std::size_t i = 0; i < count; ++i)
        if (!number_text::ParseNumber(words[first + i], out[i])) return false;
    return true;
}

// Checks one sprite line against the texture size; an empty string when it is sound.
std::string CheckSprite(const AtlasTableSprite& sprite, const AtlasTable& table) {
    // Touching the edge is allowed: x 96 with width 32 fits a texture 128 wide, since 128 is not
    // greater than 128.
    const Rect& r = sprite.rect;
    if (r.width <= 0 || r.height <= 0) return "has an empty rect";
    if (r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(table.width) ||
        r.y + r.height > static_cast<float>(table.height))
        return "lies outside the texture";
    // x and z are the left and right borders, y and w the bottom and top. On a rect 10 wide, 6 + 5
    // is larger than the rect, while 5 + 5 fits but leaves no middle.
    const Vector4& b = sprite.border;
    if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > r.width || b.y + b.w > r.height)
        return "has slice borders larger than its rect";
    if (b.x + b.z >= r.width || b.y + b.w >= r.height) return "has slice borders that leave no middle";
    return {};
}

}  // namespace

std::optional<AtlasTable> ParseAtlasTable(std::string_view text, std::string& error) {
    error.clear();
    AtlasTable table;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message names the line being read at the time of
    // the call. The returned nullopt converts to the function's empty result.
    auto fail = [&](const std::string& why) {
        error = "line " + number_text::IntegerText(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::string_view line = TakeLine(text);
        const std::vector<std::string_view> words = SplitWords(line);
        // Blank lines are skipped but already counted, so reported numbers match a text editor's.
        if (words.empty()) continue;
        const std::string_view key = words[0];
        if (key == "texture" && words.size() == 2) {
            table.textureFile = std::string(words[1]);
        } else if (key == "size" && words.size() == 3) {
            // A width above 0 doubles as the mark that a size line has been read.
            if (table.width > 0) return fail("a second size line");  // the sprites were checked against the first
            if (!number_text::ParseNumber(words[1], table.width) || !number_text::ParseNumber(words[2], table.height) ||
                table.width <= 0 ||
                table.height <= 0)
                return fail("the size is not two positive whole numbers");
        } else if (key == "pixelsPerUnit" && words.size() == 2) {
            if (!number_text::ParseNumber(words[1], table.pixelsPerUnit) || !(table.pixelsPerUnit > 0))
                return fail("pixelsPerUnit is not a positive number");
        } else if (key == "sprite" && (words.size() == 8 || words.size() == 12)) {
            if (table.width <= 0) return fail("a sprite comes before the size");
            // 8 words leave 6 numbers after the keyword and name, 12 leave 10. With the short form
            // the last four stay 0, which means no slice borders.
            float numbers[10] = {};
            if (!ParseFloats(words, 2, words.size() - 2, numbers)) return fail("a sprite number does not parse");
            AtlasTableSprite sprite{std::string(words[1]),
                                    Rect{numbers[0], numbers[1], numbers[2], numbers[3]},
                                    Vector2{numbers[4], numbers[5]},
                                    Vector4{numbers[6], numbers[7], numbers[8], numbers[9]}};
            if (const std::string fault = CheckSprite(sprite, table); !fault.empty())
                return fail("sprite \"" + sprite.name + "\" " + fault);
            // The set takes its own copy of the name, and this must happen before the sprite is
            // moved into the table.
            if (!names.insert(sprite.name).second) return fail("sprite \"" + sprite.name + "\" is listed twice");
            table.sprites.push_back(std::move(sprite));
        } else {
            return fail("cannot read \"" + std::string(line) + "\"");
        }
    }
    // These faults belong to no single line, so they carry no line number. error is still empty
    // here, because it was cleared at the start and each earlier fault returned at once.
    if (table.textureFile.empty()) error = "no texture line";
    else if (table.width <= 0) error = "no size line";
    else if (!(table.pixelsPerUnit > 0)) error = "no pixelsPerUnit line";
    if (!error.empty()) return std::nullopt;
    return table;
}

}  // namespace engine
