/*
 * Checks that ReadRegularFile returns a file's exact bytes when it is regular and within the given
 * limit, and otherwise returns nothing and fills in a reason. Each case works on real files,
 * links, pipes or devices, mostly in a temporary folder.
 */
#include "engine/core/FileRead.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace {

using engine::ReadRegularFile;

TEST(FileReadTest, ReadsARegularFileOrALinkToOneWhole) {
    testing_support::TempDir dir;
    // The length is given because the text holds a zero byte: 6 + 1 + 6 + 1 = 14.
    const std::string bytes("line\r\n\0binary\xFF", 14);
    std::ofstream(dir / "file.txt", std::ios::binary) << bytes;
    std::filesystem::create_symlink(dir / "file.txt", dir / "link.txt");
    std::ofstream(dir / "empty.txt", std::ios::binary).flush();
    std::string error;
    // The limit is inclusive: a file of exactly that many bytes is still read.
    EXPECT_EQ(ReadRegularFile(dir / "file.txt", bytes.size(), error), bytes);
    EXPECT_EQ(ReadRegularFile(dir / "link.txt", bytes.size(), error), bytes);
    // An empty file is a successful read of nothing, even with a limit of 0.
    EXPECT_EQ(ReadRegularFile(dir / "empty.txt", 0, error), "");
}

// Each of these grew until memory ran out or blocked for ever before reads were bounded.
TEST(FileReadTest, RefusesWhatIsNoRegularFileOrTooLargeWithoutReadingIt) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    // 11 bytes against a limit of 10, the smallest possible excess.
    std::ofstream(dir / "eleven.txt", std::ios::binary) << "eleven byte";
    std::ofstream(dir / "huge.bin").flush();
    std::filesystem::resize_file(dir / "huge.bin", std::uintmax_t{8} << 30);  // sparse: no disk used
    const struct {
        std::filesystem::path file;
        std::size_t limit;
        const char* reason;
    } cases[] = {
        {"/dev/zero", 1 << 20, "is not a regular file"},
        {dir / "fifo", 1 << 20, "is not a regular file"},
        {dir / "folder", 1 << 20, "is not a regular file"},
        {dir / "eleven.txt", 10, "is larger than 10 bytes"},
        {dir / "huge.bin", 1 << 20, "is larger than 1048576 bytes"},
        {dir / "missing.txt", 1 << 20, "cannot be read (No such file or directory)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadRegularFile(c.file, c.limit, error)) << c.file;
        // The reason is compared whole and names no file; the caller has to add the path.
        EXPECT_EQ(error, c.reason) << c.file;
    }
}

}  // namespace
