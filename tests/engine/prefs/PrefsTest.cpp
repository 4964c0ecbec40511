/*
 * Exercises the preference store through its static interface: typed values, change tracking, and
 * loading and saving, including files that are damaged, oversized or cannot be written. The store
 * is shared by the whole process, so the fixture closes it after each test and gives each test its
 * own folder. Tests set values, reopen the file to drop what is in memory, and read the values
 * back. Failures are judged by the captured log and by the files left in the folder.
 */
#include "engine/prefs/Prefs.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Text of prefix followed by n, formatted locale-free.
std::string Numbered(std::string_view prefix, int n) {
    char digits[16];
    // to_chars writes no terminating zero, so the end it returns marks the length of the text.
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::string(prefix) + std::string(digits, end);
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are on disk, which the byte-for-byte comparisons need.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // The temporary stream closes at the end of this statement, so the contents are written before
    // a test opens the file. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << contents;
}

class PrefsTest : public ::testing::Test {
protected:
    // Runs before dir_ is destroyed, so unsaved values still have a folder to go to, and the next
    // test starts with no file open.
    void TearDown() override { Prefs::Close(); }

    // Writes the store and loads it again from the file.
    void Reopen() {
        // Close writes pending changes and empties the store, so what is read after Open came from
        // the file.
        Prefs::Close();
        Prefs::Open(path_);
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "prefs.txt";
};

TEST_F(PrefsTest, HelloPrefs) {
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("COINS", 0), 0);
    Prefs::SetInt("COINS", Prefs::GetInt("COINS", 0) + 10);
    EXPECT_TRUE(Prefs::IsDirty());
    Prefs::FlushIfDirty();  // what the frame loop does at the end of the frame
    EXPECT_FALSE(Prefs::IsDirty());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("COINS", 0), 10);
}

TEST_F(PrefsTest, EveryKindRoundTripsThroughAReopen) {
    Prefs::Open(path_);
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Covers both zeros, values with no exact decimal form, the largest finite float, the smallest
    // subnormal one and both infinities.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            -123456.789f,
                            3.4028235e38f,
                            1e-45f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // One text holds a backslash followed by n, which must not come back as a newline. The one
    // with a zero byte is given its length of 8, since a plain literal would end at that byte.
    const std::string texts[] = {"",
                                 "plain",
                                 "tab\there",
                                 "two\nlines",
                                 "back\\slash \\n not a newline",
                                 "cr\r\n",
                                 "中文 текст ✓",
                                 std::string("nul\0byte", 8),
                                 "trailing space "};
    for (int i = 0; i < std::ssize(ints); ++i) Prefs::SetInt(Numbered("int", i), ints[i]);
    for (int i = 0; i < std::ssize(floats); ++i) Prefs::SetFloat(Numbered("float", i), floats[i]);
    for (int i = 0; i < std::ssize(texts); ++i) Prefs::SetString(Numbered("text", i), texts[i]);
    // Kept out of the array because NaN bits are not compared; isnan below is enough.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    Reopen();
    // The default 7 is not among the stored values, so a lost entry cannot pass.
    for (int i = 0; i < std::ssize(ints); ++i) EXPECT_EQ(Prefs::GetInt(Numbered("int", i), 7), ints[i]);
    for (int i = 0; i < std::ssize(floats); ++i) {
        const float back = Prefs::GetFloat(Numbered("float", i), 7.0f);
        // Compares bits, since == takes 0.0f and -0.0f for equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (int i = 0; i < std::ssize(texts); ++i) {
        EXPECT_EQ(Prefs::GetString(Numbered("text", i), "default"), texts[i]) << i;
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 0.0f)));
}

TEST_F(PrefsTest, KeysMayHoldAnyCharacters) {
    Prefs::Open(path_);
    // Tabs, newlines and backslashes have a meaning in the file, and "end\t3" looks just like its
    // closing line, so unescaped keys would break the format.
    const std::string keys[] = {"",     "with\ttab", "with\nnewline", "back\\slash",
                                "ключ", "键",        "a b",           "end\t3"};
    int n = 0;
    // Each key gets a number of its own, so keys that were mixed up or merged show as a wrong
    // value.
    for (const std::string& key : keys) Prefs::SetInt(key, ++n);
    Reopen();
    n = 0;
    for (const std::string& key : keys) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetInt(key, -1), ++n) << key;
    }
    // A key cut off at its tab or newline would turn up under this name.
    EXPECT_FALSE(Prefs::HasKey("with"));
}

TEST_F(PrefsTest, AnotherTypeReadsAsTheDefault) {
    Prefs::Open(path_);
    Prefs::SetInt("number", 5);
    Prefs::SetFloat("real", 2.5f);
    Prefs::SetString("text", "12");
    EXPECT_EQ(Prefs::GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("number", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("real", -1), -1);
    // Nothing is converted: the text "12" is not read as the number 12, nor the integer 5 above as
    // 5.0.
    EXPECT_EQ(Prefs::GetInt("text", -1), -1);
    EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    // Setting another type replaces the entry.
    Prefs::SetString("number", "five");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("number", -1), -1);
    EXPECT_EQ(Prefs::GetString("number"), "five");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreStored) {
    Prefs::Open(path_);
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetString("c", "3");
    // Puts all three keys on disk first, so the deletions have to change the file to last through
    // a reopen.
    Prefs::Save();
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("not there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    // Nothing is saved by hand here: the deletion itself must have marked the store as changed for
    // Close to write it.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, OnlyChangesMakeTheStoreDirty) {
    Prefs::Open(path_);
    Prefs::SetInt("a", 1);
    Prefs::FlushIfDirty();
    ASSERT_TRUE(std::filesystem::exists(path_));
    // An unchanged store is not written again: a removed file stays removed.
    std::filesystem::remove(path_);
    // Setting the value already held and deleting a key that is not there both count as no change.
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::FlushIfDirty();
    EXPECT_FALSE(std::filesystem::exists(path_));
    // Save writes regardless.
    Prefs::Save();
    EXPECT_TRUE(std::filesystem::exists(path_));
    Prefs::SetFloat("zero", 0.0f);
    Prefs::FlushIfDirty();
    // The two zeros compare equal with ==, yet this counts as a change; otherwise the new sign
    // would never reach the file.
    Prefs::SetFloat("zero", -0.0f);
    EXPECT_TRUE(Prefs::IsDirty());
}

// The first start has no file yet: that is said plainly, not warned about.
TEST_F(PrefsTest, MissingFileStartsFreshWithoutAWarning) {
    LogCapture log;
    Prefs::Open(path_);
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_TRUE(log.Contains("starting fresh", LogLevel::Info));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Starting without a file is no change either, so a flush would have nothing to write.
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 10);
    Prefs::SetString("name", "player");
    Prefs::Close();
    // The valid text from which the cut and extended cases below are made.
    const std::string good = ReadFile(path_);
    ASSERT_FALSE(good.empty());

    // Where it can, a case keeps the rest of the file valid, so that one rule is tested at a time.
    // "wrong count" has one sound entry but claims two, "repeated key" has the right count of 2,
    // and "cut before the end line" has nothing but complete lines.
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the end line", good.substr(0, good.rfind("end\t"))},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"wrong header", "settings 1\ni\tcoins\t10\nend\t1\n"},
        {"newer version", "prefs 2\ni\tcoins\t10\nend\t1\n"},
        {"wrong count", "prefs 1\ni\tcoins\t10\nend\t2\n"},
        {"bad integer", "prefs 1\ni\tcoins\t10x\nend\t1\n"},
        {"integer too large", "prefs 1\ni\tcoins\t99999999999\nend\t1\n"},
        {"bad float", "prefs 1\nf\tspeed\t1,5\nend\t1\n"},
        {"unknown type", "prefs 1\nb\tflag\ttrue\nend\t1\n"},
        {"bad escape", "prefs 1\ns\tname\ta\\qb\nend\t1\n"},
        {"missing value", "prefs 1\ni\tcoins\nend\t1\n"},
        {"repeated key", "prefs 1\ni\tcoins\t1\ni\tcoins\t2\nend\t2\n"},
        {"text after the end", good + "i\tmore\t1\n"},
    };
    // Copies pile up in the same folder from case to case, so each Open has to find a free name:
    // prefs.txt.damaged first, then prefs.txt.damaged.2, prefs.txt.damaged.3 and so on.
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path_, c.contents);
        // A fresh capture for each case, so a warning from an earlier one cannot satisfy the
        // checks.
        LogCapture log;
        Prefs::Open(path_);
        // Several cases hold a readable coins entry before the damage, and none of it may be taken
        // over.
        EXPECT_FALSE(Prefs::HasKey("coins"));
        EXPECT_FALSE(Prefs::HasKey("name"));
        // Kept aside byte for byte under a name of its own, before anything can write over it.
        const std::string aside = (++kept == 1 ? path_.string() + ".damaged" : Numbered(path_.string() + ".damaged.", kept));
        // The file is moved, not copied, which leaves its name free for the next save.
        EXPECT_FALSE(std::filesystem::exists(path_));
        EXPECT_EQ(ReadFile(aside), c.contents);
        EXPECT_TRUE(log.Contains("is damaged", LogLevel::Warning));
        EXPECT_TRUE(log.Contains("kept it as " + aside, LogLevel::Warning));
        // Makes Close write a new file at path_, to show that the copy set aside is not touched by
        // it.
        Prefs::SetInt("coins", 1);
        Prefs::Close();
        EXPECT_EQ(ReadFile(aside), c.contents) << "a later save leaves it alone";
    }

    // The good file itself loads, and a damaged store is usable and written anew.
    WriteFile(path_, good);
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    WriteFile(path_, "junk");
    Prefs::Open(path_);
    Prefs::SetInt("coins", 3);
    Reopen();
    // 3 rather than 10 shows that the store saved after the junk was the one loaded.
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(PrefsTest, WhatIsNoRegularFileOrTooLargeIsKeptAsideUnread) {
    std::filesystem::create_directory(path_);
    // With something inside, the directory is not empty, so it has to be moved aside as a whole.
    WriteFile(path_ / "inside", "x");
    LogCapture log;
    Prefs::Open(path_);
    EXPECT_TRUE(log.Contains("is not a regular file", LogLevel::Warning));
    EXPECT_TRUE(std::filesystem::is_directory(path_.string() + ".damaged"));
    Prefs::SetInt("coins", 2);
    Prefs::Close();
    // The name was freed by the move, so Close could write an ordinary file there.
    EXPECT_TRUE(std::filesystem::is_regular_file(path_));

    // Larger than any store: refused by its size, not read into memory.
    std::filesystem::resize_file(path_, (16u << 20) + 1);
    Prefs::Open(path_);
    EXPECT_TRUE(log.Contains("is larger than 16777216 bytes", LogLevel::Warning));
    EXPECT_EQ(std::filesystem::file_size(path_.string() + ".damaged.2"), (16u << 20) + 1);
}

TEST_F(PrefsTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    // Takes up all 100 names a copy may have: .damaged and then .damaged.2 to .damaged.100.
    for (int copy = 1; copy <= 100; ++copy)
        WriteFile(copy == 1 ? path_.string() + ".damaged" : Numbered(path_.string() + ".damaged.", copy), "old");
    WriteFile(path_, "damaged");
    LogCapture log;
    Prefs::Open(path_);
    EXPECT_TRUE(log.Contains("cannot be kept aside (too many damaged copies are kept already)", LogLevel::Error));
    Prefs::SetInt("coins", 1);
    // The store holds an unsaved change here, yet Close must give it up rather than replace the
    // only copy of the damaged data.
    Prefs::Close();
    EXPECT_EQ(ReadFile(path_), "damaged");
    EXPECT_EQ(ReadFile(path_.string() + ".damaged.100"), "old");
}

TEST_F(PrefsTest, CrLfLineEndsReadAsTheFilesOwnLines) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 10);
    Prefs::SetFloat("speed", 1.5f);
    Prefs::SetString("name", "a\rb");  // a carriage return inside a value is escaped, so it stays
    Prefs::Close();
    std::string crlf;
    // The carriage return in the name is stored as an escape, so the ones added here are the only
    // raw ones in the file.
    for (char c : ReadFile(path_)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(path_, crlf);
    LogCapture log;
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_EQ(Prefs::GetFloat("speed"), 1.5f);
    EXPECT_EQ(Prefs::GetString("name"), "a\rb");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PrefsTest, FailedWriteKeepsTheValuesAndRetries) {
    const std::filesystem::path folder = dir_ / "data";
    std::filesystem::create_directory(folder);
    Prefs::Open(folder / "prefs.txt");
    // remove deletes only an empty directory, so this works because Open has not created the file
    // yet.
    std::filesystem::remove(folder);
    Prefs::SetInt("coins", 5);
    LogCapture log;
    Prefs::FlushIfDirty();
    Prefs::FlushIfDirty();
    EXPECT_TRUE(Prefs::IsDirty());
    // Two flushes failed but one error is logged, so a flush on every frame does not flood the
    // log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);

    std::filesystem::create_directory(folder);
    // No value is set again: the store stayed dirty after the failures, and that alone makes this
    // flush write.
    Prefs::FlushIfDirty();
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::Close();
    Prefs::Open(folder / "prefs.txt");
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(PrefsTest, CloseAndOpenFlushThePreviousFile) {
    const std::filesystem::path other = dir_ / "other.txt";
    Prefs::Open(path_);
    Prefs::SetInt("first", 1);
    // Opening another file first writes the pending change to the old one, then drops its values
    // from memory.
    Prefs::Open(other);
    EXPECT_FALSE(Prefs::HasKey("first"));
    Prefs::SetInt("second", 2);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("second"));
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("first"), 1);
    Prefs::Open(other);
    EXPECT_EQ(Prefs::GetInt("second"), 2);
}

TEST_F(PrefsTest, WithoutAFileValuesStayInMemory) {
    LogCapture log;
    // No Open comes first, so this relies on the TearDown of the test before it having closed the
    // store.
    Prefs::SetInt("coins", 4);
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    Prefs::FlushIfDirty();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Flushing without a file is silent, but an explicit Save warns, since the caller asked for a
    // write that cannot happen.
    Prefs::Save();
    EXPECT_TRUE(log.Contains("no preference file is open", LogLevel::Warning));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
}  // namespace engine
