/*
 * Checks Base64 in both directions with the standard alphabet: Encode pads its output, and Decode
 * skips white space but returns an empty optional for malformed text.
 */
#include "foundation/security/Base64.h"

#include <gtest/gtest.h>

namespace {

using foundation::Base64;
using foundation::Bytes;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
    // Lengths 0 to 6 cover each remainder modulo 3, and so no padding, one "=" and two.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    const std::string encoded = Base64::Encode(all);
    // These two characters tell the standard alphabet from the URL one, which uses '-' and '_'.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), all);
}

TEST(Base64, SkipsLineBreaksAndBlanks) { EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\n"), BytesOf("foobar")); }

TEST(Base64, RejectsTextThatIsNotBase64) {
    // The cases cover a missing character, foreign characters, misplaced padding and data after
    // the padding.
    for (std::string_view bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "=Zg=", "Zm-v", "Zm_v", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
