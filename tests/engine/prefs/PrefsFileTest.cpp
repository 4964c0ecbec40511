/*
 * Checks the text format of the preference file without touching the disk: Serialize turns entries
 * into text, Parse turns text back into entries or gives a reason for refusing it.
 */
#include "engine/prefs/PrefsFile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PrefsFileTest, OneEntryPerLineWithEscapes) {
    // The entries are listed out of order on purpose: the text has them sorted by key, so name
    // comes before speed. Tabs, newlines and backslashes are escaped because raw ones would split
    // a field or a line.
    const PrefsEntries entries{{"coins", 10}, {"speed", 0.1f}, {"name\twith\ttabs", std::string("a\\b\nc")}};
    const std::string text = PrefsFile::Serialize(entries);
    EXPECT_EQ(text,
              "prefs 1\n"
              "i\tcoins\t10\n"
              "s\tname\\twith\\ttabs\ta\\\\b\\nc\n"
              "f\tspeed\t0.1\n"
              "end\t3\n");
    std::string error;
    const std::optional<PrefsEntries> back = PrefsFile::Parse(text, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, entries);
}

TEST(PrefsFileTest, EmptyStoreAndErrorReasons) {
    std::string error;
    const std::optional<PrefsEntries> empty = PrefsFile::Parse(PrefsFile::Serialize({}), error);
    ASSERT_TRUE(empty.has_value()) << error;
    EXPECT_TRUE(empty->empty());

    EXPECT_FALSE(PrefsFile::Parse("prefs 1\ni\ta\t1\nend\t1", error).has_value());
    EXPECT_EQ(error, "the file does not end with a complete line");
    EXPECT_FALSE(PrefsFile::Parse("prefs 1\ni\ta\t1\nx\tb\t2\nend\t2\n", error).has_value());
    EXPECT_EQ(error, "malformed entry on line 3");
}

}  // namespace
}  // namespace engine
