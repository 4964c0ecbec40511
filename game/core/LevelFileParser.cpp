/*
 * Turns level text into a LevelData, or into a reason for failure. ParseLevelText takes one line
 * at a time and hands it to ReadLine, which picks a header by its beginning and otherwise passes
 * the line to ReadCells. They share one Reader, whose number methods return nothing after
 * recording a failure; that empty result travels up as false and ends the loop. The checks on
 * stars and cells that need the whole text come after the last line, and their reasons carry no
 * line number.
 */
#include "game/core/LevelFileParser.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/TextLines.h"
#include "engine/core/NumberText.h"

namespace {

namespace number_text = engine::number_text;

// The trailing blank is part of each key, so "SIZE7/10" is not taken as a header and goes to
// ReadCells, where it fails. No key is the beginning of another, so the order of the tests in
// ReadLine does not matter.
constexpr std::string_view SizeKey = "SIZE ";
constexpr std::string_view StarsKey = "STARS ";
constexpr std::string_view StartBallsKey = "STARTBALLS ";
constexpr std::string_view BallPositionKey = "BALLPOSITION ";

// Returns views into `text`, so the characters behind it must outlive the result. "7//10" cut at
// "/" gives "7" and "10"; an empty text gives no parts.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        const std::string_view part = text.substr(0, at);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string RemoveAll(std::string_view line, std::string_view key) {
    std::string result(line);
    // The search goes on at the cut because the rest of the text has moved there: "SIZE SIZE 7/10"
    // becomes "7/10".
    for (std::size_t at = result.find(key); at != std::string::npos; at = result.find(key, at))
        result.erase(at, key.size());
    return result;
}

// Collects the first failure with its line; the parse stops there.
class Reader {
public:
    // A whole number inside its range.
    std::optional<std::int32_t> Int(std::string_view text, const LevelRange& range) {
        const auto value = Int(text);
        if (!value) return std::nullopt;
        if (*value < range.min || *value > range.max) {
            Fail(std::string(range.what) + " " + number_text::IntegerText(*value) + " is outside " +
                 number_text::IntegerText(range.min) + " to " + number_text::IntegerText(range.max));
            return std::nullopt;
        }
        return value;
    }
    std::optional<std::int32_t> Int(std::string_view text) {
        if (auto value = number_text::ParseInt32(text)) return value;
        Fail("\"" + std::string(text) + "\" is not a whole number");
        return std::nullopt;
    }
    std::optional<float> Float(std::string_view text) {
        if (auto value = number_text::ParseFloat(text)) return value;
        Fail("\"" + std::string(text) + "\" is not a number");
        return std::nullopt;
    }
    // The first integers of a "/" list, one per range.
    std::optional<std::vector<std::int32_t>> Ints(std::string_view text, std::initializer_list<LevelRange> ranges,
                                                  std::string_view what) {
        const std::size_t count = ranges.size();
        const std::vector<std::string_view> parts = SplitDroppingEmpty(text, '/');
        // Extra values are no failure: "60/120/180/9" against three ranges yields the first three.
        if (parts.size() < count) {
            Fail(std::string(what) + " needs " + number_text::IntegerText(static_cast<std::int64_t>(count)) +
                 " values separated by \"/\"");
            return std::nullopt;
        }
        std::vector<std::int32_t> values;
        for (std::size_t i = 0; i < count; ++i) {
            const auto value = Int(parts[i], ranges.begin()[i]);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }
    void Fail(std::string message) {
        if (error.empty()) error = "line " + number_text::IntegerText(lineNumber) + ": " + std::move(message);
    }

    int lineNumber = 0;
    std::string error;
};

std::string Trimmed(std::string_view text) { return std::string(engine::TrimBlanks(text)); }

bool ReadCells(std::string_view line, LevelData& level, Reader& reader) {
    for (std::string_view token : SplitDroppingEmpty(line, ' ')) {
        const std::vector<std::string_view> parts = SplitDroppingEmpty(token, ',');
        // Empty parts are already gone, so "1,,3" passes as a pair while "1," and "1,2,3" fail.
        if (parts.size() != 2) {
            reader.Fail("cell \"" + std::string(token) + "\" is not code,number");
            return false;
        }
        const auto code = reader.Int(parts[0], level_ranges::CellCode);
        if (!code) return false;
        const auto number = reader.Int(parts[1], level_ranges::CellNumber);
        if (!number) return false;
        // Both numbers are checked before either is stored, which keeps the two lists the same
        // length.
        level.levelSquares.push_back(*code);
        level.levelSquaresNumber.push_back(*number);
    }
    return true;
}

// A header's fields are stored only once its whole value has been read and checked. A repeated
// header overwrites the earlier one, while rows of cells add up.
bool ReadLine(std::string_view line, LevelData& level, bool& hasStars, Reader& reader) {
    if (line.starts_with(SizeKey)) {
        // The trimmed string is a temporary that lasts until this statement ends; that is enough
        // because Ints returns numbers, not views.
        const auto values = reader.Ints(Trimmed(RemoveAll(line, SizeKey)), {level_ranges::Columns, level_ranges::Rows}, "SIZE");
        if (!values) return false;
        level.maxCols = (*values)[0];
        level.maxRows = (*values)[1];
    } else if (line.starts_with(StarsKey)) {
        const auto values = reader.Ints(Trimmed(RemoveAll(line, StarsKey)),
                                        {level_ranges::Stars, level_ranges::Stars, level_ranges::Stars}, "STARS");
        if (!values) return false;
        level.star1 = (*values)[0];
        level.star2 = (*values)[1];
        level.star3 = (*values)[2];
        hasStars = true;
    } else if (line.starts_with(StartBallsKey)) {
        const auto value = reader.Int(Trimmed(RemoveAll(line, StartBallsKey)), level_ranges::StartBalls);
        if (!value) return false;
        level.startBalls = *value;
    } else if (line.starts_with(BallPositionKey)) {
        const auto value = reader.Float(Trimmed(RemoveAll(line, BallPositionKey)));
        if (!value) return false;
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // rejected too; testing for below -1 or above 1 would let it through.
        if (!(*value >= -1 && *value <= 1)) {
            reader.Fail("BALLPOSITION " + number_text::FloatText(*value) + " is outside -1 to 1");
            return false;
        }
        level.ballPosition = *value;
    } else {
        return ReadCells(line, level, reader);
    }
    return true;
}

}  // namespace

LevelResult ParseLevelText(std::string_view mapText) {
    if (mapText.size() > engine::file_limits::LevelFile)
        return LevelResult::Failure("the level text is larger than " +
                                    number_text::IntegerText(static_cast<std::int64_t>(engine::file_limits::LevelFile)) +
                                    " bytes");
    LevelData level;
    Reader reader;
    bool hasStars = false;
    while (!mapText.empty()) {
        std::string_view line = engine::TakeLine(mapText);
        // Counted before the blank test, so skipped lines still move the number used in messages.
        ++reader.lineNumber;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!ReadLine(line, level, hasStars, reader)) return LevelResult::Failure(reader.error);
    }
    // The score bar divides by the third threshold, and a level without cells can never be won.
    if (!hasStars) return LevelResult::Failure("no \"STARS \" line");
    // "STARS 0/0/0" lies within the range of each threshold and sets hasStars, so it is stopped
    // only here.
    if (level.star3 <= 0) return LevelResult::Failure("the third star threshold must be above 0");
    if (level.FirstCellIndex() < 0) return LevelResult::Failure("no cells");
    return LevelResult::Of(std::move(level));
}
