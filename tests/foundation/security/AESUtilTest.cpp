/*
 * Checks AES in CBC mode against published vectors, then through round trips, damaged values and
 * wrong key sizes. Text forms return Base64 and pad with zeros, so trailing NULs are lost; byte
 * forms also carry Base64, but restore their input exactly. Failures surface in two ways for the
 * same value: Decrypt throws SecurityError, while TryDecrypt returns a result with an error text.
 */
#include "foundation/security/AESUtil.h"

#include <gtest/gtest.h>

#include "foundation/security/Base64.h"
#include "tests/foundation/security/HexBytes.h"

namespace {

using foundation::AESUtil;
using foundation::Base64;
using foundation::Bytes;
using foundation::SecurityError;
using security_test::FromHex;
using security_test::HexText;

// Sixteen characters select AES-128. The IV is always one block, 16 bytes, whatever the key size.
const std::string kKey = "0123456789abcdef";
const std::string kIV = "fedcba9876543210";

// NIST SP 800-38A, F.2.1 and F.2.5: four blocks, so zero padding adds nothing.
constexpr std::string_view kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view kNistIV = "000102030405060708090a0b0c0d0e0f";

TEST(AESUtil, MatchesTheNistCbcVectors) {
    struct Vector {
        std::string_view key;
        std::string_view cipher;
    };
    // The first key has 32 hex digits, 16 bytes, for AES-128; the second has 64, 32 bytes, for
    // AES-256.
    const Vector vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const Vector& vector : vectors) {
        const std::string encrypted = AESUtil::Encrypt(HexText(kNistPlain), HexText(vector.key), HexText(kNistIV));
        EXPECT_EQ(encrypted, Base64::Encode(FromHex(vector.cipher))) << vector.key;
        // The vector's plain bytes are not UTF-8 (0xc1 cannot occur in it), which Decrypt would
        // refuse, so the check uses the form that returns bytes.
        EXPECT_EQ(AESUtil::DecryptInternal(encrypted, HexText(vector.key), HexText(kNistIV)), FromHex(kNistPlain));
    }
}

TEST(AESUtil, TextRoundTripsKeepTheText) {
    // The lengths matter too: "x" needs 15 bytes of padding, while "exactly16bytes!!" fills its
    // block and needs none.
    for (const std::string text : {"abc", "{\"lang\":\"zh\"}", "中文 and English — ünïcödé 🎮", "exactly16bytes!!", "x"}) {
        const std::string encrypted = AESUtil::Encrypt(text, kKey, kIV);
        EXPECT_NE(encrypted, text);
        EXPECT_EQ(AESUtil::Decrypt(encrypted, kKey, kIV), text);
    }
}

TEST(AESUtil, TextFormsPadWithZerosToWholeBlocks) {
    // Empty text has no block to pad, so it stays empty instead of becoming a block of zeros.
    EXPECT_EQ(AESUtil::Encrypt("", kKey, kIV), "");
    EXPECT_EQ(AESUtil::Decrypt("", kKey, kIV), "");
    // Sixteen bytes stay one block, and Base64 turns 16 bytes into 6 groups of 4, which is 24
    // characters. Seventeen bytes grow to 32, giving 11 groups and 44 characters.
    EXPECT_EQ(AESUtil::Encrypt(std::string(16, 'a'), kKey, kIV).size(), 24u);
    EXPECT_EQ(AESUtil::Encrypt(std::string(17, 'a'), kKey, kIV).size(), 44u);
    // Zero padding cannot tell padding from text: a trailing NUL goes.
    EXPECT_EQ(AESUtil::Encrypt(std::string("abc\0", 4), kKey, kIV), AESUtil::Encrypt("abc", kKey, kIV));
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string("abc\0", 4), kKey, kIV), kKey, kIV), "abc");
}

TEST(AESUtil, ByteFormsGiveBackExactlyTheBytesPutIn) {
    // Zero padding would lose the end of several of these, such as {0x01, 0x00, 0x00}, so they
    // show that the byte forms mark the length of their padding in some other way.
    const Bytes cases[] = {
        {}, {0x00}, {0x01, 0x00, 0x00}, Bytes(16, 0x00), FromHex("00112233445566778899aabbccddee00"), Bytes(33, 0xFF),
    };
    for (const Bytes& plain : cases) {
        const Bytes encrypted = AESUtil::Encrypt(plain, kKey, kIV);
        const std::string encryptedText(encrypted.begin(), encrypted.end());
        EXPECT_TRUE(Base64::Decode(encryptedText).has_value());
        EXPECT_EQ(AESUtil::Decrypt(encrypted, kKey, kIV), plain) << encryptedText;
    }
}

TEST(AESUtil, DamagedValuesAreReportedWithoutThrowing) {
    const std::string otherKey = "another key 16b!";
    // Each case gets one step further: the first fails to decode, "QUJD" decodes to three bytes
    // and so not to whole blocks, and the last has a valid form but the wrong key. Zero padding
    // offers nothing to check, so the wrong key shows only because the garbled result is not
    // UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"not Base64 at all!", "not Base64"},
        {"QUJD", "whole number"},
        {AESUtil::Encrypt("a stored value", otherKey, kIV), "not UTF-8"},
    };
    for (const auto& [value, reason] : cases) {
        const auto result = AESUtil::TryDecrypt(value, kKey, kIV);
        EXPECT_FALSE(result.Ok()) << value;
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        EXPECT_THROW((void)AESUtil::Decrypt(value, kKey, kIV), SecurityError);
    }
}

TEST(AESUtil, DamagedByteFormValuesFailClearly) {
    Bytes encrypted = AESUtil::Encrypt(Bytes{1, 2, 3}, kKey, kIV);
    EXPECT_THROW((void)AESUtil::Decrypt(Bytes{'!', '!', '!', '!'}, kKey, kIV), SecurityError);
    // This value is valid Base64 of whole blocks, so the wrong key can be noticed only after
    // deciphering.
    const Bytes otherKeyCipher = AESUtil::Encrypt(Bytes{1, 2, 3}, "another key 16b!", kIV);
    EXPECT_THROW((void)AESUtil::Decrypt(otherKeyCipher, kKey, kIV), SecurityError);
    // Dropping the last group of four characters leaves valid Base64 but takes one to three cipher
    // bytes away, so the last block is incomplete.
    encrypted.resize(encrypted.size() - 4);
    EXPECT_THROW((void)AESUtil::Decrypt(encrypted, kKey, kIV), SecurityError);
}

TEST(AESUtil, RejectsKeysAndIVsOfTheWrongSize) {
    const std::pair<std::string, std::string> badKeys[] = {{"short", kIV}, {std::string(20, 'k'), kIV}, {kKey, "short iv"}};
    for (const auto& [key, iv] : badKeys) {
        try {
            (void)AESUtil::Encrypt("abc", key, iv);
            ADD_FAILURE() << "no error for key " << key << " iv " << iv;
        } catch (const SecurityError& error) {
            EXPECT_NE(std::string(error.what()).find("AES: the"), std::string::npos) << error.what();
        }
        // The value decodes to exactly 16 bytes, one whole block, so the key or the IV must be the
        // reason for the failure.
        EXPECT_FALSE(AESUtil::TryDecrypt("QUJDREVGR0hJSktMTU5PUA==", key, iv).Ok());
    }
    // Twenty-four bytes is the AES-192 key size, while the 20 above lies between two valid sizes.
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt("abc", std::string(24, 'k'), kIV), std::string(24, 'k'), kIV), "abc");
}

}  // namespace
