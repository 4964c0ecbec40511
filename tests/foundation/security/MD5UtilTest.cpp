/*
 * Checks MD5Util through its text, byte and file entry points, which have to agree on the same
 * input. One table of published digests drives both the in-memory test and the file test, and the
 * file tests write into a temporary folder of their own. The case-insensitive comparison is tested
 * apart, on fixed strings.
 */
#include "foundation/security/MD5Util.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

using foundation::Bytes;
using foundation::MD5Util;

// RFC 1321, appendix A.5.
const std::pair<std::string, std::string> kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
};

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// digest is taken of the file. Binary mode keeps line endings from being translated, which would
// change the digest.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

TEST(MD5Util, GivesTheRfc1321DigestsInLowerCase) {
    for (const auto& [text, digest] : kRfc1321Suite) {
        EXPECT_EQ(MD5Util::GetMD5(text), digest) << text;
        EXPECT_EQ(MD5Util::GetMD5(Bytes(text.begin(), text.end())), digest) << text;
    }
}

TEST(MD5Util, DigestsTextAsUtf8) {
    // Two characters of three UTF-8 bytes each; the literal has to be compiled as UTF-8 for both
    // sides to match.
    EXPECT_EQ(MD5Util::GetMD5("中文"), MD5Util::GetMD5(Bytes{0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}));
}

TEST(MD5Util, DigestsFilesWholeWhateverTheirSize) {
    testing_support::TempDir folder;
    for (const auto& [text, digest] : kRfc1321Suite) {
        const auto path = folder / "suite.txt";
        WriteFile(path, text);
        EXPECT_EQ(MD5Util::GetMD5ForFile(path.string()), digest) << text;
    }
    // 204807 bytes leave 7 over after the last full 64-byte MD5 block, so the end of the file is a
    // partial block.
    std::string large(200 * 1024 + 7, '\0');
    // The cast keeps the low eight bits: index 8 gives 248, index 9 gives 279 - 256 = 23.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31);
    WriteFile(folder / "large.bin", large);
    EXPECT_EQ(MD5Util::GetMD5ForFile((folder / "large.bin").string()), MD5Util::GetMD5(large));
}

TEST(MD5Util, AMissingFileRaisesAFileErrorNamingIt) {
    testing_support::TempDir folder;
    const std::string missing = (folder / "missing.bin").string();
    try {
        (void)MD5Util::GetMD5ForFile(missing);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1().string(), missing);
    }
}

TEST(MD5Util, ComparesIgnoringLetterCase) {
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("900150983cd24fb0d6963f7d28e17f72", "90DAD17FCFF9DC007EECF3757E79146E"));
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("900150983cd24fb0d6963f7d28e17f72", "90d3ec88cd651c2a7c2617215c4a0222"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
}

}  // namespace
