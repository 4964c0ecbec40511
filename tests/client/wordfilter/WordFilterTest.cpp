#include "client/wordfilter/WordFilterModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

struct FilterCase {
    const char* text;
    int deep;
    bool found;
    const char* result;
};

WordFilterModule WithWords(std::vector<std::string> words) {
    WordFilterModule filter;
    filter.filterWords = std::move(words);
    return filter;
}

}  // namespace

TEST(WordFilterTest, MasksSpreadOutWordsAsTheTableSays) {
    const WordFilterModule filter = WithWords({"bad", "傻逼"});
    const FilterCase cases[] = {
        {"b.a.d", 1, true, "*****"},               // one character between the letters
        {"b..a.d", 1, false, "b..a.d"},            // two between the first two
        {"b..a.d", 2, true, "******"},             // allowed with a deeper search
        {"bad and bad", 1, true, "*** and ***"},   // the second found by the search again
        {"BAD", 1, true, "***"},                   // case ignored
        {"ba...d bad", 1, false, "ba...d bad"},    // given up at the far d; the later one stays
        {"你这个傻_逼", 1, true, "你这个***"},    // Chinese letters are whole characters
        {"all good", 1, false, "all good"},
    };
    for (const FilterCase& c : cases) {
        std::string result;
        EXPECT_EQ(filter.Filter(c.text, result, c.deep), c.found) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

TEST(WordFilterTest, CheckOnlyAndTrimLeaveTheTextAsItWas) {
    const WordFilterModule filter = WithWords({"bad"});
    std::string result;
    EXPECT_TRUE(filter.Filter("  so bad  ", result, 1, true, true));
    EXPECT_EQ(result, "so bad");
    EXPECT_FALSE(filter.Filter("  fine ", result, 1, false, true));
    EXPECT_EQ(result, "fine");
}

TEST(WordFilterTest, EndsWhateverTheMaskAndSkipsMaskOnlyWords) {
    // The mask "X" would match the word's "x" when case is ignored: the word's own mask letters
    // are left out, so masking cannot find its own mask again.
    const WordFilterModule filter = WithWords({"xox", "***", "", "fox"});
    std::string result;
    EXPECT_TRUE(filter.Filter("a xox and a fox", result, 1, false, false, "X"));
    EXPECT_EQ(result, "a XXX and a XXX");
    EXPECT_TRUE(filter.Filter("fox", result, 1, false, false, "ab"));
    EXPECT_EQ(result, "ababab");
    EXPECT_FALSE(filter.Filter("***", result));  // a line of masks only is no word
}

TEST(WordFilterTest, FindsNothingWithoutAListAndLoadsTheShippedList) {
    testing_support::TestEngine test;
    WordFilterModule filter;
    std::string result;
    EXPECT_FALSE(filter.Filter("shit", result));
    EXPECT_EQ(result, "shit");
    filter.Ready();
    ASSERT_TRUE(filter.filterWords.has_value());
    EXPECT_FALSE(filter.filterWords->empty());
    for (const std::string& word : *filter.filterWords) EXPECT_EQ(word.find('\r'), std::string::npos);
    EXPECT_TRUE(filter.Filter("oh shit", result));
    EXPECT_EQ(result, "oh ****");
}
