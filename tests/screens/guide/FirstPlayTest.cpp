// The beginner guides over a scripted first play of the real program: level 1 tapped under the
// first guide, the second and the third guide tapped in the first turn.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunProgramCapturing;
using testing_support::TempDir;

testing_support::ProgramRun RunGame(const TempDir& data, int frames, const std::string& script, const std::string& shot) {
    std::vector<std::string> arguments{"--headless", "--frames", std::to_string(frames), "--data-dir", data.Path().string()};
    if (!script.empty()) arguments.insert(arguments.end(), {"--input-script", script});
    if (!shot.empty()) arguments.insert(arguments.end(), {"--screenshot", (data / shot).string()});
    return RunProgramCapturing(BRICKFIELD_PROGRAM, arguments);
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(FirstPlayTest, TheThreeGuidesLeadThroughTheFirstShotAndMarkItPassed) {
    TempDir data;
    // Stopped under the second guide: the mark is not yet stored.
    ASSERT_EQ(RunGame(data, 330, FIRST_PLAY_SCRIPT, "").exitCode, 0);
    EXPECT_EQ(ReadBytes(data / "prefs.txt").value_or("").find("FIRST_PLAYER"), std::string::npos);
    EXPECT_EQ(Occurrences(ReadBytes(data / "brickfield.log").value_or(""), "beginner guide 2"), 1u);

    TempDir passed;
    const auto run = RunGame(passed, 600, FIRST_PLAY_SCRIPT, "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string prefs = ReadBytes(passed / "prefs.txt").value_or("");
    EXPECT_NE(prefs.find("FIRST_PLAYER\t1"), std::string::npos) << prefs;
    const std::string log = ReadBytes(passed / "brickfield.log").value_or("");
    EXPECT_EQ(Occurrences(log, "beginner guide 2"), 1u);
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
