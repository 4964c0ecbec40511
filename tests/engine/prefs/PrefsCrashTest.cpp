/*
 * Kills a process with SIGKILL while it writes preferences in a loop, then checks that the file
 * left behind holds one complete set of values. The child writes numbered generations and flushes
 * after each; the parent waits, kills it, opens the same file and recomputes the expected values
 * from the stored generation number. Five rounds run on one file, each going on from the
 * generation the last one left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Text of prefix followed by n, formatted locale-free.
std::string Numbered(std::string_view prefix, int n) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::string(prefix) + std::string(digits, end);
}

constexpr int KeyCount = 40;

// One generation: every value is derived from g, so a file mixing generations is detected.
void WriteGeneration(int g) {
    Prefs::SetInt("generation", g);
    Prefs::SetFloat("half", static_cast<float>(g) * 0.5f);
    // The length of the text changes with g, so successive files differ in size too: g = 100 gives
    // four x's and then 100.
    Prefs::SetString("text", Numbered(std::string(static_cast<std::size_t>(g % 97) + 1, 'x'), g));
    // KeyCount stays below 1000, so no value fits two generations: key7 is 3007 in generation 3
    // and 4007 in generation 4.
    for (int i = 0; i < KeyCount; ++i) Prefs::SetInt(Numbered("key", i), g * 1000 + i);
}

::testing::AssertionResult HoldsOneGeneration(int g) {
    if (Prefs::GetFloat("half", -1.0f) != static_cast<float>(g) * 0.5f) {
        return ::testing::AssertionFailure() << "half does not match generation " << g;
    }
    if (Prefs::GetString("text") != Numbered(std::string(static_cast<std::size_t>(g % 97) + 1, 'x'), g)) {
        return ::testing::AssertionFailure() << "text does not match generation " << g;
    }
    for (int i = 0; i < KeyCount; ++i) {
        if (Prefs::GetInt(Numbered("key", i), -1) != g * 1000 + i) {
            return ::testing::AssertionFailure() << "key" << i << " does not match generation " << g;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PrefsCrashTest, KillDuringFlushLeavesOneCompleteGeneration) {
    testing_support::TempDir dir;
    const std::filesystem::path path = dir / "prefs.txt";
    Prefs::Open(path);
    WriteGeneration(0);
    Prefs::Save();
    // Closed before the fork, so the child opens the file for itself. Generation 0 is on disk by
    // now, which gives even a child killed before its first flush a complete file to leave.
    Prefs::Close();

    int lastGeneration = 0;
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child keeps writing new generations until it is killed.
            Prefs::Open(path);
            // Going on from the stored number keeps generations rising across rounds, which the
            // comparison with lastGeneration relies on.
            const int start = Prefs::GetInt("generation", 0) + 1;
            for (int g = start; g < start + 1000000; ++g) {
                WriteGeneration(g);
                Prefs::FlushIfDirty();
            }
            // A child that got here would exit normally and fail the WIFSIGNALED check; _exit also
            // keeps it from running on into the parent's part of the test.
            _exit(0);
        }
        // Waits of 40, 65, 90, 115 and 140 ms spread the kills over different moments of the loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 25 * round));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // The child must be gone before the file is opened, or it could still be writing it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        testing_support::LogCapture log;
        Prefs::Open(path);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "round " << round;
        const int g = Prefs::GetInt("generation", -1);
        EXPECT_GE(g, lastGeneration) << "round " << round;
        EXPECT_TRUE(HoldsOneGeneration(g)) << "round " << round;
        lastGeneration = g;
        Prefs::Close();
    }
    // The children got far enough to be killed mid-loop rather than before their first flush.
    EXPECT_GT(lastGeneration, 0);
}

}  // namespace
}  // namespace engine
