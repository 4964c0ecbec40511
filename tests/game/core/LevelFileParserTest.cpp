/*
 * Feeds level texts to the parser and checks what comes back: a LevelResult that holds either a
 * level or a reason for the refusal. The first test enters through
 * GameModel::ProcessGameDataFromString, while the two table tests call ParseLevelText directly. A
 * good text yields settings plus two parallel cell lists, one of codes and one of numbers. In the
 * tests of good texts, ok() is asserted before level() is read, so a refused text ends the test
 * with its reason printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameModel.h"
#include "game/core/LevelFileParser.h"

namespace {

// Each cell is a "code,number" pair, and the two cell lines carry seven pairs each to agree with
// SIZE 7/2. The values differ enough that a swapped code and number, or a shifted cell, would show
// up.
constexpr const char* SixLines =
    "SIZE 7/2\n"
    "STARS 10/20/30\n"
    "STARTBALLS 5\n"
    "BALLPOSITION -0.5\n"
    "1,3 0,0 6,2 100,1 2,4 0,0 1,1\n"
    "0,0 1,9 0,0 0,0 3,7 0,0 1,5\n";

}  // namespace

TEST(LevelFileParserTest, ReadsEveryKindOfLine) {
    const LevelResult result = GameModel::ProcessGameDataFromString(SixLines);
    ASSERT_TRUE(result.ok()) << result.reason();
    const LevelData& level = result.level();
    EXPECT_EQ(level.maxCols, 7);
    EXPECT_EQ(level.maxRows, 2);
    EXPECT_EQ(level.star1, 10);
    EXPECT_EQ(level.star2, 20);
    EXPECT_EQ(level.star3, 30);
    EXPECT_EQ(level.startBalls, 5);
    EXPECT_FLOAT_EQ(level.ballPosition, -0.5f);
    // Both lists share one index. The fourth pair "100,1" puts 100 and 1 at index 3 of the two
    // lists, and the second line starts at index 7, so its pair "1,9" lands at index 8.
    EXPECT_EQ(level.levelSquares, (std::vector<int>{1, 0, 6, 100, 2, 0, 1, 0, 1, 0, 0, 3, 0, 1}));
    EXPECT_EQ(level.levelSquaresNumber, (std::vector<int>{3, 0, 2, 1, 4, 0, 1, 0, 9, 0, 0, 7, 0, 5}));
}

TEST(LevelFileParserTest, GoodTexts) {
    struct Case {
        const char* name;
        std::string text;
        // Expected values for each text; a text without the STARTBALLS and BALLPOSITION lines must
        // still give 50 and 0.
        int startBalls;
        float ballPosition;
        std::vector<int> codes;
        std::vector<int> numbers;
    };
    // Cells are appended in reading order and are not padded or checked against SIZE: the last
    // case declares 100 columns and 10000 rows but supplies two cells and is still accepted.
    // Keyword removal happens before the split, so "STARS 1/2/STARS 3" reads as 1, 2 and 3.
    // Dropping empty parts lets "1//2/3/" count as three values.
    const std::vector<Case> cases = {
        {"defaults without STARTBALLS and BALLPOSITION", "STARS 1/2/3\n1,4", 50, 0.0f, {1}, {4}},
        {"blank lines and a last line without line feed",
         "\n\nSTARS 1/2/3\n\n   \n1,4 0,0\n\n2,5",
         50,
         0.0f,
         {1, 0, 2},
         {4, 0, 5}},
        {"CR LF lines", "STARS 1/2/3\r\nSTARTBALLS 7\r\n1,4 0,0\r\n", 7, 0.0f, {1, 0}, {4, 0}},
        {"empty parts between separators dropped",
         "SIZE 7//3\nSTARS 1//2/3/\n1,4    2,5 ",
         50,
         0.0f,
         {1, 2},
         {4, 5}},
        {"keyword removed wherever it occurs",
         "STARS 1/2/STARS 3\nSTARTBALLS STARTBALLS 9\n1,1",
         9,
         0.0f,
         {1},
         {1}},
        {"blanks around numbers and signs",
         "STARS 1 / 2 / 3\nBALLPOSITION  0.75 \n-1,-2 1,3\t",
         50,
         0.75f,
         {-1, 1},
         {-2, 3}},
        {"extra STARS values ignored", "STARS 1/2/3/4\n1,1", 50, 0.0f, {1}, {1}},
        {"every range at its edges",
         "SIZE 100/10000\nSTARS 0/0/1000000000\nSTARTBALLS 1000\nBALLPOSITION -1\n1000,10000 -1,-10000",
         1000,
         -1.0f,
         {1000, -1},
         {10000, -10000}},
    };
    // A text that is refused ends the whole test at the ASSERT, so later cases do not run, while a
    // wrong value only marks its case as failed and the loop goes on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelResult result = ParseLevelText(c.text);
        ASSERT_TRUE(result.ok()) << result.reason();
        EXPECT_EQ(result.level().startBalls, c.startBalls);
        EXPECT_FLOAT_EQ(result.level().ballPosition, c.ballPosition);
        EXPECT_EQ(result.level().levelSquares, c.codes);
        EXPECT_EQ(result.level().levelSquaresNumber, c.numbers);
    }
}

TEST(LevelFileParserTest, BadTextsGiveAReasonAndNoLevel) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;  // part of the reason
    };
    const std::vector<Case> cases = {
        {"empty text", "", "no \"STARS \" line"},
        {"no STARS line", "SIZE 7/1\n1,3 1,2", "no \"STARS \" line"},
        {"third threshold zero", "STARS 0/0/0\n1,3", "third star threshold"},
        {"only empty cells", "STARS 1/2/3\n0,0 0,0 0,5", "no cells"},
        {"SIZE with one value", "SIZE 7\nSTARS 1/2/3\n1,1", "line 1: SIZE needs 2 values"},
        {"STARS with two values", "STARS 10/20\n1,1", "line 1: STARS needs 3 values"},
        {"word in a star value", "STARS 10/x/30\n1,1", "\"x\" is not a whole number"},
        {"decimal start balls", "STARS 1/2/3\nSTARTBALLS 2.5\n1,1", "\"2.5\" is not a whole number"},
        {"bad ball position", "STARS 1/2/3\nBALLPOSITION left\n1,1", "\"left\" is not a number"},
        {"cell without number", "STARS 1/2/3\n\n1,1 4", "line 3: cell \"4\" is not code,number"},
        {"cell with three parts", "STARS 1/2/3\n1,1,1", "is not code,number"},
        {"cell code not a number", "STARS 1/2/3\na,1", "\"a\" is not a whole number"},
        {"number too large", "STARS 1/2/3\n1,99999999999", "is not a whole number"},
        // Every number has a range: one object is made per start ball and per pickup count.
        {"start balls without end", "STARS 1/2/3\nSTARTBALLS 2147483647\n1,1", "line 2: STARTBALLS 2147483647 is outside 1 to 1000"},
        {"no start balls", "STARS 1/2/3\nSTARTBALLS 0\n1,1", "STARTBALLS 0 is outside 1 to 1000"},
        {"pickup count without end", "STARS 1/2/3\n7,2147483647", "line 2: cell number 2147483647 is outside -10000 to 10000"},
        {"cell code past any palette", "STARS 1/2/3\n1001,1", "cell code 1001 is outside -1 to 1000"},
        {"negative cell code", "STARS 1/2/3\n-2,1", "cell code -2 is outside"},
        {"no columns", "SIZE 0/3\nSTARS 1/2/3\n1,1", "SIZE columns 0 is outside 1 to 100"},
        {"rows without end", "SIZE 7/2000000000\nSTARS 1/2/3\n1,1", "SIZE rows 2000000000 is outside 1 to 10000"},
        {"negative star", "STARS -5/2/3\n1,1", "STARS threshold -5 is outside 0 to 1000000000"},
        {"ball position off the field", "STARS 1/2/3\nBALLPOSITION 1.5\n1,1", "BALLPOSITION 1.5 is outside -1 to 1"},
        {"ball position not a number", "STARS 1/2/3\nBALLPOSITION NaN\n1,1", "\"NaN\" is not a number"},
        {"ball position infinite", "STARS 1/2/3\nBALLPOSITION 1e999\n1,1", "\"1e999\" is not a number"},
        {"text past the level file limit", "STARS 1/2/3\n1,1\n" + std::string(1 << 20, ' '), "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelResult result = ParseLevelText(c.text);
        EXPECT_FALSE(result.ok());
        // The search accepts the expected fragment anywhere in the reason, so surrounding wording
        // may change, but the line numbers, values and ranges inside a fragment are fixed by these
        // cases.
        EXPECT_NE(result.reason().find(c.reason), std::string::npos) << result.reason();
    }
}
