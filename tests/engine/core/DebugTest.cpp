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
    EXPECT_FALSE(capture.Contains("one", LogLevel::Warning));
}
