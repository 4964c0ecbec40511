#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameModel.h"
#include "game/core/LevelFileParser.h"

namespace {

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
    EXPECT_EQ(level.levelSquares, (std::vector<int>{1, 0, 6, 100, 2, 0, 1, 0, 1, 0, 0, 3, 0, 1}));
    EXPECT_EQ(level.levelSquaresNumber, (std::vector<int>{3, 0, 2, 1, 4, 0, 1, 0, 9, 0, 0, 7, 0, 5}));
}

TEST(LevelFileParserTest, GoodTexts) {
    struct Case {
        const char* name;
        std::string text;
        int startBalls;
        float ballPosition;
        std::vector<int> codes;
        std::vector<int> numbers;
    };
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
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelResult result = ParseLevelText(c.text);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.reason().find(c.reason), std::string::npos) << result.reason();
    }
}
