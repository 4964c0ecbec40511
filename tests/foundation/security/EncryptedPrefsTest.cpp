/*
 * Checks typed preferences that are enciphered with the default AES key and kept in the plain
 * Prefs store under a derived name. Setters turn a value into text, encipher it and store it;
 * getters reverse this and fall back to the caller's default when an entry is absent, empty,
 * unreadable or of another type. Prefs and the key loader are global state, so the fixture opens a
 * fresh file for each test and resets both afterwards. Some tests look beneath the typed layer, at
 * Prefs entries or the file itself.
 */
#include "foundation/security/EncryptedPrefs.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/KeyAsset.h"
#include "foundation/security/KeyAssetLoader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using foundation::AESKey;
using foundation::AESUtil;
using foundation::EncryptedPrefs;
using foundation::KeyAssets;

// A fresh preference file in a temporary folder, reopened on demand as a new run would.
class EncryptedPrefsTest : public testing::Test {
protected:
    void SetUp() override { Prefs::Open(path_); }

    // The loader is global and one test replaces it; an empty function brings the default loader
    // back, so later tests find their keys again.
    void TearDown() override {
        Prefs::Close();
        KeyAssets::SetLoader({});
    }

    // Sends the values through the file, so a later read cannot be served from memory. Callers do
    // not call Save first.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(path_);
    }

    [[nodiscard]] std::string FileText() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Goes around the typed getters to show the exact text a setter wrote, which a getter's
    // parsing could hide.
    [[nodiscard]] static std::string Deciphered(const std::string& key) {
        return AESUtil::DefaultDecrypt(Prefs::GetString(EncryptedPrefs::StoredKey(key), ""));
    }

    testing_support::TempDir folder_;
    // Initialised from folder_, so it must stay declared after it.
    std::filesystem::path path_ = folder_ / "prefs.txt";
};

TEST_F(EncryptedPrefsTest, EveryValueKindSurvivesAReopen) {
    EncryptedPrefs::SetString("lang", "zht");
    EncryptedPrefs::SetString("Orlent_Username", "玩家 player ✓");
    EncryptedPrefs::SetInt("SignDayNum", -3);
    EncryptedPrefs::SetInt("intMax", std::numeric_limits<std::int32_t>::max());
    EncryptedPrefs::SetInt("intMin", std::numeric_limits<std::int32_t>::min());
    EncryptedPrefs::SetLong("LastSignTime", 1767052800123LL);
    EncryptedPrefs::SetLong("longMin", std::numeric_limits<std::int64_t>::min());
    // Neither 0.1f nor 0.1 is exact in binary, and the reads below compare with plain equality, so
    // the stored text must carry enough digits to give back the same value.
    EncryptedPrefs::SetFloat("float", -0.1f);
    EncryptedPrefs::SetFloat("floatMax", std::numeric_limits<float>::max());
    EncryptedPrefs::SetDouble("double", 0.1);
    // The smallest positive double, a subnormal, which a parser that rounds tiny values to zero
    // would lose.
    EncryptedPrefs::SetDouble("doubleTiny", 5e-324);
    EncryptedPrefs::SetBool("Orlent_UserAgree", true);
    EncryptedPrefs::SetBool("off", false);
    Reopen();

    // The defaults passed here differ from the stored values, so a getter that fell back would
    // fail the check.
    EXPECT_EQ(EncryptedPrefs::GetString("lang", "en"), "zht");
    EXPECT_EQ(EncryptedPrefs::GetString("Orlent_Username", ""), "玩家 player ✓");
    EXPECT_EQ(EncryptedPrefs::GetInt("SignDayNum", 0), -3);
    EXPECT_EQ(EncryptedPrefs::GetInt("intMax", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(EncryptedPrefs::GetInt("intMin", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(EncryptedPrefs::GetLong("LastSignTime", 0), 1767052800123LL);
    EXPECT_EQ(EncryptedPrefs::GetLong("longMin", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(EncryptedPrefs::GetFloat("float", 0), -0.1f);
    EXPECT_EQ(EncryptedPrefs::GetFloat("floatMax", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(EncryptedPrefs::GetDouble("double", 0), 0.1);
    EXPECT_EQ(EncryptedPrefs::GetDouble("doubleTiny", 0), 5e-324);
    EXPECT_TRUE(EncryptedPrefs::GetBool("Orlent_UserAgree", false));
    EXPECT_FALSE(EncryptedPrefs::GetBool("off", true));
}

TEST_F(EncryptedPrefsTest, NeitherNamesNorValuesAreStoredInClear) {
    EncryptedPrefs::SetString("lang", "zht");
    EncryptedPrefs::SetString("Orlent_Password", "hunter2-secret");
    // Writes the entries out, since FileText reads the file and not the store.
    Prefs::Save();

    // Fixes the stored name for good: deriving it differently would leave the entries already in
    // players' files unreachable.
    EXPECT_EQ(EncryptedPrefs::StoredKey("lang"), "7547bc8b6c29fb91a182a0351cb57ea4");
    EXPECT_EQ(Prefs::GetString("7547bc8b6c29fb91a182a0351cb57ea4", ""), AESUtil::Encrypt("zht", AESKey::DefaultKey(), AESKey::DefaultIV()));
    const std::string file = FileText();
    EXPECT_NE(file.find("7547bc8b6c29fb91a182a0351cb57ea4"), std::string::npos);
    for (const char* clear : {"lang", "zht", "Orlent_Password", "hunter2-secret"}) EXPECT_EQ(file.find(clear), std::string::npos) << clear;
}

TEST_F(EncryptedPrefsTest, AbsentEmptyAndMistypedEntriesGiveTheDefault) {
    EXPECT_EQ(EncryptedPrefs::GetInt("x", 5), 5);
    EncryptedPrefs::SetInt("x", -3);
    EXPECT_EQ(EncryptedPrefs::GetInt("x", 5), -3);
    // Replaces the number under the same name. The entry carries no type, so GetInt finds text
    // that it cannot parse and gives the default.
    EncryptedPrefs::SetString("x", "abc");
    EXPECT_EQ(EncryptedPrefs::GetInt("x", 5), 5);
    EXPECT_EQ(EncryptedPrefs::GetDouble("x", 2.5), 2.5);

    EncryptedPrefs::SetBool("b", true);
    // A bool is stored as the word "True", which reads as a string or a bool but not as a number.
    EXPECT_EQ(EncryptedPrefs::GetString("b", ""), "True");
    EXPECT_TRUE(EncryptedPrefs::GetBool("b", false));
    EXPECT_EQ(EncryptedPrefs::GetInt("b", 7), 7);

    // Case and surrounding blanks are ignored. The default is true, so false can only come from
    // the text.
    EncryptedPrefs::SetString("bool text", " fALSe \t");
    EXPECT_FALSE(EncryptedPrefs::GetBool("bool text", true));
    // 2^40 is 1099511627776, beyond 32 bits; the getter gives the default instead of a truncated
    // value, which would be 0.
    EncryptedPrefs::SetLong("big", std::int64_t{1} << 40);
    EXPECT_EQ(EncryptedPrefs::GetInt("big", 9), 9);

    EncryptedPrefs::SetString("s", "");
    // The fallback "none" would show a missing entry, so this proves that the entry exists and is
    // empty. The typed getter still treats it as absent.
    EXPECT_EQ(Prefs::GetString(EncryptedPrefs::StoredKey("s"), "none"), "");
    EXPECT_EQ(EncryptedPrefs::GetString("s", "d"), "d");
}

TEST_F(EncryptedPrefsTest, DamagedOrForeignEntriesGiveTheDefaultWithAWarning) {
    const std::string storedKey = EncryptedPrefs::StoredKey("lang");
    const std::string foreign = AESUtil::Encrypt("secret-value", "a foreign key 16", AESKey::DefaultIV());
    // Three kinds of damage: "plain zh" has seven characters without its blank and is not Base64,
    // "QUJD" decodes to three bytes and not a whole block, and the last was enciphered under
    // another key.
    for (const std::string& damaged : {std::string("plain zh"), std::string("QUJD"), foreign}) {
        Prefs::SetString(storedKey, damaged);
        // A new capture for each value, so a warning from an earlier round cannot satisfy the
        // checks.
        testing_support::LogCapture log;
        EXPECT_EQ(EncryptedPrefs::GetString("lang", "en"), "en") << damaged;
        EXPECT_EQ(EncryptedPrefs::GetInt("lang", 4), 4);
        EXPECT_TRUE(EncryptedPrefs::GetBool("lang", true));
        EXPECT_TRUE(log.Contains("EncryptedPrefs: the stored \"lang\" cannot be read", LogLevel::Warning)) << damaged;
        EXPECT_FALSE(log.Contains(damaged)) << damaged;
        EXPECT_FALSE(log.Contains("secret-value"));
    }
}

// A numeric text written by the stream of a comma-decimal locale would not read back.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this locale
    // prints 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(EncryptedPrefsTest, NumbersAreWrittenAndReadLocaleFree) {
    // The locale takes ownership of the facet, so nothing here deletes it. The change reaches the
    // whole process, including streams created later, such as any opened during Reopen.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EncryptedPrefs::SetFloat("volume", 1234.5f);
    EncryptedPrefs::SetDouble("ratio", -0.25);
    EncryptedPrefs::SetInt("coins", 1234567);
    Reopen();
    // A stream under this locale would have written "1.234,5".
    EXPECT_EQ(Deciphered("volume"), "1234.5");
    EXPECT_EQ(Deciphered("ratio"), "-0.25");
    EXPECT_EQ(Deciphered("coins"), "1234567");
    EXPECT_EQ(EncryptedPrefs::GetFloat("volume", 0), 1234.5f);
    EXPECT_EQ(EncryptedPrefs::GetDouble("ratio", 0), -0.25);
    // Without this, the tests that run afterwards in this process would inherit the comma locale.
    std::locale::global(saved);
}

TEST_F(EncryptedPrefsTest, AMissingKeyAssetLosesNothingAndThrowsNothing) {
    // Stored while the key is still available, to be compared with what is left after the failed
    // write.
    EncryptedPrefs::SetString("lang", "zh");
    KeyAssets::SetLoader([](const std::string&) { return std::nullopt; });
    testing_support::LogCapture log;

    EncryptedPrefs::SetString("lang", "en");
    EncryptedPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(log.Contains("EncryptedPrefs: \"lang\" not stored: key asset \"AESKey\" not found", LogLevel::Error));
    // A failed write leaves no entry at all, not even an empty one.
    EXPECT_FALSE(Prefs::HasKey(EncryptedPrefs::StoredKey("fresh")));
    EXPECT_EQ(EncryptedPrefs::GetString("lang", "default"), "default");
    EXPECT_TRUE(log.Contains("key asset \"AESKey\" not found", LogLevel::Warning));

    // With the key back, the old "zh" reads again: the failed write of "en" did not touch it.
    KeyAssets::SetLoader({});
    EXPECT_EQ(EncryptedPrefs::GetString("lang", "default"), "zh");
}

}  // namespace
