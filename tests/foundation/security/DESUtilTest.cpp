/*
 * Checks DES in CBC mode, whose cipher comes from OpenSSL's legacy provider, loaded once and
 * shared. Byte forms work on raw cipher bytes and text forms wrap the same bytes in Base64. PKCS#7
 * padding records its own length, so empty text and trailing NULs survive a round trip.
 */
#include "foundation/security/DESUtil.h"

#include <gtest/gtest.h>

#include "foundation/security/Base64.h"
#include "foundation/security/LegacyProvider.h"
#include "tests/foundation/security/HexBytes.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::Base64;
using foundation::Bytes;
using foundation::DESUtil;
using foundation::LegacyProvider;
using foundation::SecurityError;
using security_test::FromHex;
using security_test::HexText;

const std::string kKey = "k3y-8byt";
const std::string kIV = "iv-8byte";

TEST(DESUtil, LoadsTheLegacyProvider) {
    const LegacyProvider& provider = LegacyProvider::Shared();
    EXPECT_NE(provider.DesCbc(), nullptr);
    EXPECT_EQ(&provider, &LegacyProvider::Shared());
}

TEST(DESUtil, ReportsALegacyProviderThatCannotBeLoaded) {
    // An existing folder without the provider's module makes the load fail whatever is installed
    // on the machine.
    testing_support::TempDir emptyModuleFolder;
    try {
        LegacyProvider provider(emptyModuleFolder.Path().string());
        ADD_FAILURE() << "the legacy provider loaded from an empty folder";
    } catch (const SecurityError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot load OpenSSL's legacy provider"), std::string::npos) << error.what();
    }
}

// FIPS 81, the CBC example: three blocks, then the whole padding block PKCS#7 adds.
TEST(DESUtil, MatchesTheFips81CbcExample) {
    const std::string key = HexText("0123456789abcdef");
    const std::string iv = HexText("1234567890abcdef");
    const Bytes plain = FromHex("4e6f77206973207468652074696d6520666f7220616c6c20");  // "Now is the time for all "
    const Bytes expected = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");

    const Bytes encrypted = DESUtil::Encrypt(plain, key, iv);
    ASSERT_EQ(encrypted.size(), 32u);
    // The published cipher text covers the message alone, so the padding block at the end is left
    // out of the comparison.
    EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + 24), expected);
    EXPECT_EQ(DESUtil::Decrypt(encrypted, key, iv), plain);
    EXPECT_EQ(DESUtil::Encrypt("Now is the time for all ", key, iv), Base64::Encode(encrypted));
}

TEST(DESUtil, TextRoundTripsKeepTheText) {
    // The explicit length 11 keeps both NULs; built from the literal alone, the string would end
    // after "nul".
    const std::string texts[] = {"", "abc", "8 bytes!", "中文 and English — ünïcödé 🎮", std::string("nul\0inside\0", 11)};
    for (const std::string& text : texts) {
        const std::string encrypted = DESUtil::Encrypt(text, kKey, kIV);
        EXPECT_EQ(DESUtil::Decrypt(encrypted, kKey, kIV), text);
    }
    // Eight bytes gain a whole padding block: 16 bytes, or 24 Base64 characters. Empty text
    // becomes one block of 8 bytes, or 12 characters.
    EXPECT_EQ(DESUtil::Encrypt("8 bytes!", kKey, kIV).size(), 24u);
    EXPECT_EQ(DESUtil::Encrypt("", kKey, kIV).size(), 12u);
}

TEST(DESUtil, DamagedValuesAreReportedWithoutThrowing) {
    // "QUJD" decodes to three bytes, less than one 8-byte block. "otherkey" has the right size, so
    // that case passes the key check and fails only in deciphering.
    const std::pair<std::string, std::string> cases[] = {
        {"not Base64 at all!", "not Base64"},
        {"QUJD", "whole number"},
        {DESUtil::Encrypt("a stored value", "otherkey", kIV), "does not decipher"},
    };
    for (const auto& [value, reason] : cases) {
        const auto result = DESUtil::TryDecrypt(value, kKey, kIV);
        EXPECT_FALSE(result.Ok()) << value;
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        EXPECT_THROW((void)DESUtil::Decrypt(value, kKey, kIV), SecurityError);
    }
}

TEST(DESUtil, RejectsKeysAndIVsOfTheWrongSize) {
    EXPECT_THROW((void)DESUtil::Encrypt("abc", "7 bytes", kIV), SecurityError);
    EXPECT_THROW((void)DESUtil::Encrypt("abc", kKey, "nine byte"), SecurityError);
    // Eight raw bytes make one whole block, so the empty key is what gets refused.
    EXPECT_THROW((void)DESUtil::Decrypt(Bytes(8, 0), "", kIV), SecurityError);
}

}  // namespace
