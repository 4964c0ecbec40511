#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "tests/support/TempDir.h"
#include "tools/levelgen/LevelGenerator.h"

extern char** environ;

namespace {

// Runs the generator executable with its output folder; its exit status.
int RunLevelgen(const std::filesystem::path& folder) {
    std::string program = LEVELGEN_PATH;
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// The committed level files are exactly what the generator writes from its fixed seed.
TEST(LevelgenOutputTest, RegeneratedFilesEqualTheCommittedOnesByteForByte) {
    testing_support::TempDir out;
    ASSERT_EQ(RunLevelgen(out.Path()), 0);
    const std::filesystem::path committed = engine::Resources::ResourcesFolder() / "Levels";
    const std::filesystem::path generated = out / "Levels";
    EXPECT_EQ(FileNames(generated), FileNames(committed));
    for (int number = levelgen::FirstLevel; number <= levelgen::LastLevel; ++number) {
        const std::string name = foundation::json::number_text::IntegerText(number) + ".txt";
        const auto expected = ReadBytes(committed / name);
        ASSERT_TRUE(expected.has_value()) << name;
        EXPECT_EQ(ReadBytes(generated / name), expected) << name;
    }
}

TEST(LevelgenOutputTest, TheSameNumberGivesTheSameLevelAndNeighboursDiffer) {
    EXPECT_EQ(levelgen::LevelText(levelgen::GenerateLevel(57)),
              levelgen::LevelText(levelgen::GenerateLevel(57)));
    EXPECT_NE(levelgen::LevelText(levelgen::GenerateLevel(57)),
              levelgen::LevelText(levelgen::GenerateLevel(58)));
}

TEST(LevelgenOutputTest, AnUnwritableFolderFails) {
    testing_support::TempDir out;
    std::ofstream(out / "file") << "x";
    EXPECT_EQ(RunLevelgen(out / "file"), 1);
}
