/*
 * Checks how key assets are parsed, found and used. An asset is a short text with a key line and
 * an iv line; KeyAssets fetches it by name through a replaceable loader, and AESKey and DESKey
 * hand its parts to the ciphers. The loader and the environment variable that names the assets
 * folder belong to the whole process, so the fixture restores both after each test.
 */
#include "foundation/security/KeyAsset.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssetLoader.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::AESKey;
using foundation::AESUtil;
using foundation::DESKey;
using foundation::DESUtil;
using foundation::KeyAssets;
using foundation::ParseKeyAsset;
using foundation::SecurityError;

// Restores the default loader and the assets folder of the test environment.
class KeyAssetTest : public testing::Test {
protected:
    void TearDown() override {
        KeyAssets::SetLoader({});
        // An empty copy stands for a variable that was not set, so it is removed instead of being
        // set to an empty value.
        if (savedAssetsDir_.empty()) {
            unsetenv("BRICKFIELD_ASSETS_DIR");
        } else {
            setenv("BRICKFIELD_ASSETS_DIR", savedAssetsDir_.c_str(), 1);
        }
    }

    // Copied when the fixture is built, before a test body can change the variable. The null check
    // is needed because a std::string must not be built from a null pointer.
    const std::string savedAssetsDir_ = std::getenv("BRICKFIELD_ASSETS_DIR") ? std::getenv("BRICKFIELD_ASSETS_DIR") : "";
};

TEST_F(KeyAssetTest, ParsesTheTextForm) {
    // Covers a Windows line end, an empty line and a value that contains "=" itself. Only the
    // first "=" separates name from value, and the trailing blank belongs to the IV.
    const auto parsed = ParseKeyAsset("key=0123456789abcdef\r\n\niv=a = b with spaces \n");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.value->key, "0123456789abcdef");
    EXPECT_EQ(parsed.value->iv, "a = b with spaces ");
}

TEST_F(KeyAssetTest, RejectsMalformedAssets) {
    // The prefixes are case-sensitive, so "KEY=" counts as an unknown line. Lines are numbered
    // from 1, and when both parts are missing the key is reported first.
    const std::pair<std::string, std::string> cases[] = {
        {"key=12345678", "no \"iv=\""},
        {"iv=12345678", "no \"key=\""},
        {"", "no \"key=\""},
        {"key=a\niv=b\nkey=c", "given twice"},
        {"key=a\nsecret\niv=b", "line 2"},
        {"KEY=a\niv=b", "line 1"},
    };
    for (const auto& [text, reason] : cases) {
        const auto parsed = ParseKeyAsset(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
    }
}

TEST_F(KeyAssetTest, TheShippedAssetsHoldKeysOfTheCiphersForms) {
    // All three AES key sizes are accepted here, so the shipped key may change size without
    // breaking the test.
    const std::size_t aesKeySize = AESKey::DefaultKey().size();
    EXPECT_TRUE(aesKeySize == 16 || aesKeySize == 24 || aesKeySize == 32) << aesKeySize;
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    EXPECT_EQ(DESKey::DefaultKey().size(), 8u);
    EXPECT_EQ(DESKey::DefaultIV().size(), 8u);

    const std::string text = "语言 lang=zh";
    EXPECT_EQ(AESUtil::DefaultDecrypt(AESUtil::DefaultEncrypt(text)), text);
    EXPECT_EQ(AESUtil::DefaultEncrypt(text), AESUtil::Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV()));
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(text)), text);
    const foundation::Bytes bytes{0, 1, 2, 0};
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(bytes)), bytes);
}

TEST_F(KeyAssetTest, ThePluggedLoaderIsAskedByName) {
    std::vector<std::string> asked;
    // The return type is spelled out because the two returns, a literal and nullopt, have
    // different types.
    KeyAssets::SetLoader([&asked](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "AESKey") return "key=plugged-in-key-16\niv=plugged-in-iv-16";
        return std::nullopt;
    });
    // This key has 17 characters, which no AES size allows, and still comes back whole: the lookup
    // does not check sizes, the ciphers do.
    EXPECT_EQ(AESKey::DefaultKey(), "plugged-in-key-16");
    EXPECT_EQ(AESKey::IV("AESKey"), "plugged-in-iv-16");
    EXPECT_THROW((void)AESKey::Key("OtherKey"), SecurityError);
    // "AESKey" appears twice because the key and the IV are separate lookups and each asks the
    // loader again.
    EXPECT_EQ(asked, (std::vector<std::string>{"AESKey", "AESKey", "OtherKey"}));
}

TEST_F(KeyAssetTest, AMissingKeyAssetIsAClearError) {
    KeyAssets::SetLoader([](const std::string&) { return std::nullopt; });
    try {
        (void)AESUtil::DefaultEncrypt("abc");
        ADD_FAILURE() << "no error without a key asset";
    } catch (const SecurityError& error) {
        EXPECT_STREQ(error.what(), "key asset \"AESKey\" not found");
    }
    EXPECT_THROW((void)DESUtil::DefaultEncrypt("abc"), SecurityError);
    EXPECT_THROW((void)DESKey::DefaultIV(), SecurityError);

    // The Try forms turn a missing key into an error text too. "QUJD" would be refused as cipher
    // text, yet the key is what gets reported, so it is fetched before the value is judged.
    const auto aes = AESUtil::TryDefaultDecrypt("QUJD");
    EXPECT_FALSE(aes.Ok());
    EXPECT_EQ(aes.error, "key asset \"AESKey\" not found");
    EXPECT_EQ(DESUtil::TryDefaultDecrypt("QUJD").error, "key asset \"DESKey\" not found");
}

TEST_F(KeyAssetTest, TheDefaultLoaderReadsTheAssetsFolderOfTheEnvironment) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets / "Resources" / "Keys");
    // Each temporary stream closes at the end of its statement, so the contents are on disk before
    // the lookups below.
    std::ofstream(assets / "Resources" / "Keys" / "Binary.bytes") << "key=from-bytes\niv=iv";
    std::ofstream(assets / "Resources" / "Keys" / "Both.txt") << "key=from-txt\niv=iv";
    std::ofstream(assets / "Resources" / "Keys" / "Both.bytes") << "key=from-bytes\niv=iv";
    setenv("BRICKFIELD_ASSETS_DIR", assets.Path().c_str(), 1);

    EXPECT_EQ(AESKey::Key("Keys/Binary"), "from-bytes");
    // When both extensions exist, .txt wins over .bytes.
    EXPECT_EQ(AESKey::Key("Keys/Both"), "from-txt");
    // The loader answers an absent name with an empty optional; the exception seen in other tests
    // comes from the key lookup above it.
    EXPECT_FALSE(KeyAssets::LoadFromAssetsFolder("AESKey").has_value());
}

}  // namespace
