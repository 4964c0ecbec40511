// The program driven by the remote's keys alone, through the input script's real input path.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the program headless on the key script (up into the level grid, right to level 1, OK)
// and returns the host's analytics lines.
std::string AnalyticsAfterTheKeys(bool focus) {
    testing_support::TempDir data;
    std::vector<std::string> arguments{"--headless", "--frames", "400", "--input-script", BRICKFIELD_FOCUS_SCRIPT,
                                       "--data-dir", data.Path().string()};
    if (focus) arguments.push_back("--focus");
    const testing_support::ProgramRun run = testing_support::RunProgramCapturing(BRICKFIELD_PROGRAM, arguments, {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return testing_support::ReadBytes(data / "host" / "analytics.jsonl").value_or("");
}

// The level-entered event of level 1 ("1进入"), as the host's JSON lines write it.
constexpr const char* kLevelOneEntered = R"("1\u8FDB\u5165":1)";

TEST(FocusProgram, WithFocusTheKeysStartLevelOneFromTheMainMenu) {
    EXPECT_NE(AnalyticsAfterTheKeys(true).find(kLevelOneEntered), std::string::npos);
}

TEST(FocusProgram, WithoutItTheSameKeysDoNothing) {
    EXPECT_EQ(AnalyticsAfterTheKeys(false).find(kLevelOneEntered), std::string::npos);
}

}  // namespace
