/*
 * Checks the file forms of the ciphers by writing a file, looking at its raw contents and reading
 * it back. For DES, text files hold the Base64 text and byte files the bare cipher bytes, exactly
 * as DESUtil returns them. The default forms take key and IV from the DES key asset. File system
 * trouble is reported as filesystem_error, bad contents as SecurityError.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "foundation/security/AESFileUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAsset.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::AESFileUtil;
using foundation::Bytes;
using foundation::DESFileUtil;
using foundation::DESKey;
using foundation::DESUtil;
using foundation::SecurityError;

// DES needs eight bytes for both key and IV; the AES pair below has sixteen each.
const std::string kDesKey = "k3y-8byt";
const std::string kDesIV = "iv-8byte";
const std::string kAesKey = "0123456789abcdef";
const std::string kAesIV = "fedcba9876543210";
// The non-ASCII note makes the round trips cover multi-byte UTF-8 as well.
const std::string kIndex = R"({"Version":"1.2.0","Patches":{"a.bundle":{"MD5":"ABC"}},"Note":"补丁"})";

// Reads the bytes as they lie on disk, without deciphering; binary mode prevents line end
// translation. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DESFileUtil, TextFilesHoldBase64AndReadBack) {
    testing_support::TempDir folder;
    const std::string path = (folder / ".patchIndex").string();
    DESFileUtil::WriteAllText(path, kIndex, kDesKey, kDesIV);
    EXPECT_EQ(ReadFile(path), DESUtil::Encrypt(kIndex, kDesKey, kDesIV));
    EXPECT_EQ(DESFileUtil::ReadAllText(path, kDesKey, kDesIV), kIndex);

    // A file edited to end in a line break still reads.
    std::ofstream(path, std::ios::app) << "\n";
    // The Base64 decoder skips white space, so the added line break does not count as damage.
    EXPECT_EQ(DESFileUtil::ReadAllText(path, kDesKey, kDesIV), kIndex);
}

TEST(DESFileUtil, ByteFilesHoldRawCipherBytes) {
    testing_support::TempDir folder;
    const std::string path = (folder / "data.bin").string();
    // The zeros at both ends would expose code that treats the data as a C string or strips
    // trailing zeros.
    const Bytes data{0x00, 0xFF, 0x10, 0x00, 0x00};
    DESFileUtil::WriteAllBytes(path, data, kDesKey, kDesIV);
    const Bytes cipher = DESUtil::Encrypt(data, kDesKey, kDesIV);
    EXPECT_EQ(ReadFile(path), std::string(cipher.begin(), cipher.end()));
    EXPECT_EQ(DESFileUtil::ReadAllBytes(path, kDesKey, kDesIV), data);
}

TEST(DESFileUtil, DefaultFormsUseTheDesKeyAsset) {
    testing_support::TempDir folder;
    const std::string plain = (folder / "config.json").string();
    const std::string enciphered = (folder / "config.bytes").string();
    const std::string back = (folder / "config-back.json").string();
    std::ofstream(plain, std::ios::binary) << kIndex;

    DESFileUtil::DefaultEncrypt(plain, enciphered);
    // Reading with the asset's key and IV spelled out proves which pair the default form used; a
    // round trip through default forms alone would not.
    EXPECT_EQ(DESFileUtil::ReadAllText(enciphered, DESKey::DefaultKey(), DESKey::DefaultIV()), kIndex);
    EXPECT_EQ(DESFileUtil::DefaultRead(enciphered), kIndex);
    DESFileUtil::DefaultDecrypt(enciphered, back);
    EXPECT_EQ(ReadFile(back), kIndex);

    // Writes a short text over a longer file. If the old contents were not cut off, the leftover
    // cipher text would spoil the read.
    DESFileUtil::DefaultWrite(enciphered, "short");
    EXPECT_EQ(DESFileUtil::DefaultRead(enciphered), "short");
}

TEST(DESFileUtil, MissingAndDamagedFilesFailClearly) {
    testing_support::TempDir folder;
    EXPECT_THROW((void)DESFileUtil::ReadAllText((folder / "missing").string(), kDesKey, kDesIV), std::filesystem::filesystem_error);
    // Missing parent folders are not created; the write fails instead.
    EXPECT_THROW(DESFileUtil::WriteAllText((folder / "no-folder" / "file").string(), "x", kDesKey, kDesIV),
                 std::filesystem::filesystem_error);
    // Without its blanks this text has 25 characters, not a multiple of four, so it already fails
    // as Base64.
    std::ofstream(folder / "damaged") << "this is not an enciphered file";
    EXPECT_THROW((void)DESFileUtil::ReadAllText((folder / "damaged").string(), kDesKey, kDesIV), SecurityError);
}

TEST(AESFileUtil, TextAndByteFilesRoundTrip) {
    testing_support::TempDir folder;
    const std::string textPath = (folder / "text.aes").string();
    AESFileUtil::WriteAllText(textPath, kIndex, kAesKey, kAesIV);
    EXPECT_EQ(AESFileUtil::ReadAllText(textPath, kAesKey, kAesIV), kIndex);

    const std::string bytesPath = (folder / "bytes.aes").string();
    // Ends in zeros, which the zero padding of the AES text form would drop, so byte files must
    // keep to the byte form.
    const Bytes data{0x00, 0x01, 0x00, 0x00};
    AESFileUtil::WriteAllBytes(bytesPath, data, kAesKey, kAesIV);
    EXPECT_EQ(AESFileUtil::ReadAllBytes(bytesPath, kAesKey, kAesIV), data);

    EXPECT_THROW((void)AESFileUtil::ReadAllText((folder / "missing").string(), kAesKey, kAesIV), std::filesystem::filesystem_error);
}

}  // namespace
