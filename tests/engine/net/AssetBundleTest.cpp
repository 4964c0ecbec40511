/*
 * Writes bundles into a temporary folder, reads them back and checks that bad input ends in an
 * empty result and a logged error. Data normally runs from AssetBundleWriter through Save to a
 * file that AssetBundle opens; one test builds its archive with libzip directly to control how an
 * entry is stored. The damage tests change a byte of a finished file and open it again. LogCapture
 * objects are created ahead of the calls whose messages they check.
 */
#include "engine/net/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "engine/net/AssetBundleWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AssetBundle;
using engine::AssetBundleWriter;
using testing_support::LogCapture;
using testing_support::TempDir;

// Creates the parent folders first, since a stream cannot. The temporary stream closes at the end
// of its statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// GoogleTest constructs a new fixture for each test, so every test gets its own folder and source
// files.
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "src/UI/MainBoard.json", R"({"title":"main"})");
        // The explicit length of 11 keeps the zero byte and what follows; without it the string
        // would stop before the zero.
        WriteFile(dir / "src/Theme/0/brick.png", std::string("\x89PNG\r\n\x1a\n\0\1\2", 11));
        WriteFile(dir / "src/Levels/1.txt", "SIZE 7 9\n");
        WriteFile(dir / "src/empty.bytes", "");
    }

    TempDir dir;
};

TEST_F(AssetBundleTest, BundleMadeByTheWriterIsReadBackByPath) {
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddFolder(dir / "src"));
    ASSERT_TRUE(writer.Save(dir / "UI_!_MainBoard"));
    // A successful save must leave no .tmp file beside the bundle.
    EXPECT_FALSE(std::filesystem::exists(dir / "UI_!_MainBoard.tmp"));

    auto bundle = AssetBundle::OpenFile(dir / "UI_!_MainBoard");
    ASSERT_TRUE(bundle.has_value());
    // Paths are relative to the added folder and sorted by byte value, so the capital U comes
    // before the small e.
    EXPECT_EQ(bundle->EntryPaths(),
              (std::vector<std::string>{"Levels/1.txt", "Theme/0/brick.png", "UI/MainBoard.json", "empty.bytes"}));
    EXPECT_EQ(bundle->ReadText("UI/MainBoard.json"), R"({"title":"main"})");
    EXPECT_EQ(bundle->ReadBytes("Theme/0/brick.png"),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 1, 2}));
    // An empty entry reads as an empty string, which keeps it apart from a missing one, reported
    // as nullopt.
    EXPECT_EQ(bundle->ReadText("empty.bytes"), "");

    // A resource may be named without its extension, but the folder part is required and a folder
    // by itself is no match.
    EXPECT_EQ(bundle->FindResource("UI/MainBoard"), "UI/MainBoard.json");
    EXPECT_EQ(bundle->FindResource("Levels/1.txt"), "Levels/1.txt");
    EXPECT_EQ(bundle->FindResource("MainBoard"), std::nullopt);
    EXPECT_EQ(bundle->FindResource("UI"), std::nullopt);
    EXPECT_TRUE(bundle->Contains("Levels/1.txt"));
    EXPECT_FALSE(bundle->Contains("Levels/2.txt"));
}

TEST_F(AssetBundleTest, OpensFromMemoryAndKeepsWorkingAfterAMove) {
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddBytes("MainBoard.json", {'{', '}'}));
    ASSERT_TRUE(writer.Save(dir / "bundle"));
    std::ifstream in(dir / "bundle", std::ios::binary);
    // The extra parentheses around the first argument stop this line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The buffer is moved in, so later reads rely on what the bundle itself keeps.
    auto opened = AssetBundle::OpenMemory(std::move(bytes));
    ASSERT_TRUE(opened.has_value());
    AssetBundle moved = std::move(*opened);
    EXPECT_EQ(moved.ReadText(*moved.FindResource("MainBoard")), "{}");
}

TEST_F(AssetBundleTest, MissingDamagedOrAbsentEntriesGiveNoneAndAnError) {
    LogCapture log;
    EXPECT_FALSE(AssetBundle::OpenFile(dir / "no-such-bundle").has_value());
    EXPECT_TRUE(log.Contains("not found", engine::LogLevel::Error));

    // This file exists but is no archive, a different failure from the absent file above; the
    // empty buffer below is a third.
    WriteFile(dir / "not-a-bundle", "just some text, not an archive");
    EXPECT_FALSE(AssetBundle::OpenFile(dir / "not-a-bundle").has_value());
    EXPECT_FALSE(AssetBundle::OpenMemory({}).has_value());

    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddFolder(dir / "src"));
    ASSERT_TRUE(writer.Save(dir / "good"));
    auto bundle = AssetBundle::OpenFile(dir / "good");
    ASSERT_TRUE(bundle.has_value());
    // Drops the errors from the failed opens, so the check below can only match the missing entry.
    log.Clear();
    EXPECT_EQ(bundle->ReadBytes("UI/Other.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("no entry UI/Other.json", engine::LogLevel::Error));
}

TEST_F(AssetBundleTest, DamagedEntryDataIsDetected) {
    AssetBundleWriter writer;
    // 4096 equal bytes compress well, so the byte changed below belongs to compressed data.
    ASSERT_TRUE(writer.AddBytes("data.txt", std::vector<std::uint8_t>(4096, 'q')));
    ASSERT_TRUE(writer.Save(dir / "bundle"));
    std::fstream file(dir / "bundle", std::ios::in | std::ios::out | std::ios::binary);
    // These iterators read from the stream's buffer and set no end-of-file flag on the stream
    // itself, so seekp works afterwards without a clear.
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Flip a byte inside the compressed data, right after the local header and the name.
    const std::size_t dataStart = 30 + std::string("data.txt").size();
    // The fixed part of a zip local header is 30 bytes and the name has 8, so this is offset 40.
    // The seek is also required when switching from reading to writing.
    file.seekp(static_cast<std::streamoff>(dataStart + 2));
    // XOR with a non-zero value is certain to change the byte, whatever it was.
    file.put(static_cast<char>(content[dataStart + 2] ^ 0x5a));
    file.close();

    LogCapture log;
    auto bundle = AssetBundle::OpenFile(dir / "bundle");
    // Opening still succeeds, because the zip directory at the end of the file is intact; the
    // damage shows only when the entry is read.
    ASSERT_TRUE(bundle.has_value());
    EXPECT_EQ(bundle->ReadBytes("data.txt"), std::nullopt);
    EXPECT_TRUE(log.Contains("data.txt", engine::LogLevel::Error));
}

TEST_F(AssetBundleTest, StoredEntryWithOneByteChangedIsRefused) {
    const std::string content = R"({"title":"stored, not compressed"})";
    {
        int error = 0;
        zip_t* zip = zip_open((dir / "bundle").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        // The final 0 leaves the buffer with the caller and libzip reads it during zip_close, so
        // content has to outlive that call.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, "UI/Stored.json", source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        // Stored data has no compressed structure that could break, so only the checksum can
        // reveal a changed byte.
        ASSERT_EQ(zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }
    auto good = AssetBundle::OpenFile(dir / "bundle");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->ReadText("UI/Stored.json"), content);

    std::fstream file(dir / "bundle", std::ios::in | std::ios::out | std::ios::binary);
    std::string archive((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An uncompressed entry appears in the archive word for word, so its text can be searched for.
    const std::size_t at = archive.find("stored, not");
    ASSERT_NE(at, std::string::npos);
    file.seekp(static_cast<std::streamoff>(at));
    // Replaces the small s, leaving all lengths and offsets as they were.
    file.put('S');
    file.close();

    LogCapture log;
    auto damaged = AssetBundle::OpenFile(dir / "bundle");
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(damaged->ReadBytes("UI/Stored.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("UI/Stored.json is damaged", engine::LogLevel::Error));
}

TEST_F(AssetBundleTest, WriterRefusesPathsThatLeaveTheBundle) {
    LogCapture log;
    AssetBundleWriter writer;
    // Covers empty and absolute paths, parent steps, empty and dot segments, backslashes, a
    // trailing slash and a control character.
    for (const std::string bad : {"", "/etc/passwd", "../up.txt", "UI/../../x", "UI//x", "./x", "UI\\x", "UI/", "a\nb"})
        EXPECT_FALSE(writer.AddBytes(bad, {1})) << bad;
    // The dots in c..d are part of a name, not a parent step, so paths have to be judged segment
    // by segment.
    for (const std::string good : {"x", "UI/MainBoard.json", "a.b/c..d", "中文/名.txt"})
        EXPECT_TRUE(writer.AddBytes(good, {1})) << good;
    // Refused paths must leave no trace in the writer; only the four good ones count.
    EXPECT_EQ(writer.entryCount(), 4u);
    EXPECT_TRUE(log.Contains("Bad bundle entry path", engine::LogLevel::Error));
}

TEST_F(AssetBundleTest, LaterEntryOfAPathReplacesTheEarlierOne) {
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddBytes("a.txt", {'1'}));
    ASSERT_TRUE(writer.AddBytes("a.txt", {'2'}));
    ASSERT_TRUE(writer.Save(dir / "bundle"));
    auto bundle = AssetBundle::OpenFile(dir / "bundle");
    ASSERT_TRUE(bundle.has_value());
    // The path appears once: the second entry takes the place of the first instead of being added
    // beside it.
    EXPECT_EQ(bundle->EntryPaths(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(bundle->ReadText("a.txt"), "2");
}

TEST_F(AssetBundleTest, FailedSaveLeavesTheEarlierBundle) {
    LogCapture log;
    WriteFile(dir / "bundle", "earlier bundle");
    // A writer without entries refuses to save, and the refusal must come before the existing file
    // is touched.
    AssetBundleWriter empty;
    EXPECT_FALSE(empty.Save(dir / "bundle"));
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddBytes("a.txt", {'1'}));
    // Save does not create a missing target folder; it fails.
    EXPECT_FALSE(writer.Save(dir / "no-such-folder" / "bundle"));
    std::ifstream in(dir / "bundle");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "earlier bundle");
}

}  // namespace
