/*
 * Sends messages through Debug and reads them back from a LogCapture, checking their order and
 * levels and how unprintable bytes are shown.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::Debug;
using engine::LogLevel;

TEST(DebugTest, CaptureSeesEveryLevelInOrder) {
    testing_support::LogCapture capture;
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "one");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains("three", LogLevel::Error));
    // The level must match as well as the text: "one" was logged, but not as a warning.
    EXPECT_FALSE(capture.Contains("one", LogLevel::Warning));
}

// Bytes read from damaged or hostile files reach messages; the log shows them escaped.
TEST(DebugTest, ByteOrderMarksControlAndMalformedBytesAreShownEscaped) {
    testing_support::LogCapture capture;
    const struct {
        // A std::string, not a C string, so that the case with a zero byte keeps all 9 of its
        // bytes.
        std::string message;
        const char* shown;
    } cases[] = {
        {"\xEF\xBB\xBFSIZE 7", "\\uFEFFSIZE 7"},
        {std::string("a\0b\x1B[2Jc\x7F", 9), "a\\x00b\\x1B[2Jc\\x7F"},
        {"bad \xFF\xC0 and cut \xE4\xB8", "bad \\xFF\\xC0 and cut \\xE4\\xB8"},
        {"ok: \xE4\xB8\xAD \xF0\x9F\x99\x82 tab\there\nnext", "ok: \xE4\xB8\xAD \xF0\x9F\x99\x82 tab\there\nnext"},
        {"carriage\rreturn", "carriage\\x0Dreturn"},
    };
    // Valid UTF-8, tabs and newlines pass unchanged. A sequence cut short, such as E4 B8 without
    // its third byte, is escaped byte by byte.
    for (const auto& c : cases) {
        capture.Clear();
        Debug::LogWarning(c.message);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].message, c.shown);
    }
}
