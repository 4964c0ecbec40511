/*
 * Feeds tables of sample texts to the four account pattern checks and compares each verdict with
 * the expected one, printing the text when they differ.
 */
#include "client/account/AccountPatterns.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* text;
    bool ok;
};

}  // namespace

// The 16-character name passes and the 17-letter one fails, which pins the upper limit. For
// passwords, "pass@1" with six characters passes while "short" with five fails.
TEST(AccountPatternsTest, UserNamesAndPasswords) {
    for (const PatternCase c : {PatternCase{"abc_12", true}, {"ABCdef0123456789", true}, {"abc", false},
                                {"abc-def", false}, {"abcdefghijklmnopq", false}, {"玩家名字很长的", false}})
        EXPECT_EQ(account_patterns::IsUserName(c.text), c.ok) << c.text;
    // The class holds the range from "=" to "_" (which takes "@", "[" and "^" too).
    for (const PatternCase c : {PatternCase{"pass@1", true}, {"a+b=c?", true}, {"[x^y]z", true}, {"pass word", false},
                                {"pass{1}", false}, {"密码密码密码", false}, {"short", false}})
        EXPECT_EQ(account_patterns::IsPassword(c.text), c.ok) << c.text;
}

TEST(AccountPatternsTest, LegalNamesAndIdentityCardNumbers) {
    for (const PatternCase c : {PatternCase{"张三", true}, {"欧阳·娜娜", true}, {"李", false}, {"Zhang San", false},
                                {"张三A", false}, {"张 三", false}})
        EXPECT_EQ(account_patterns::IsLegalName(c.text), c.ok) << c.text;
    // Read by position, "110101199013074518" is 110101, then 1990, 13, 07 and 4518, so only its
    // month differs from the accepted "110101199003074518".
    for (const PatternCase c : {PatternCase{"11010119900307451X", true}, {"110101199003074518", true},
                                {"11010190030745", true},      // the short form, as the pattern has it (14 digits)
                                {"01010119900307451X", false},  // starts with 0
                                {"110101199013074518", false},  // month 13
                                {"11010119900307451Y", false}, {"张三", false}})
        EXPECT_EQ(account_patterns::IsCardNumber(c.text), c.ok) << c.text;
}
