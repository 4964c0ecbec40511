/*
 * Checks the level generator both as a program, by running its executable on temporary folders,
 * and as a library, by comparing generated level texts. A failure of the first test means that the
 * committed levels and the generator's output have drifted apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

// Runs the generator executable with its output folder; its exit status.
int RunLevelgen(const std::filesystem::path& folder) {
    return testing_support::RunProgram(LEVELGEN_PATH, {folder.string()});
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
    // Comparing the name sets finds missing and surplus files; the list below holds just the
    // numbered levels, first to last inclusive.
    EXPECT_EQ(FileNames(generated), FileNames(committed));
    std::vector<std::string> names;
    for (int number = levelgen::FirstLevel; number <= levelgen::LastLevel; ++number)
        names.push_back(foundation::json::number_text::IntegerText(number) + ".txt");
    testing_support::ExpectSameFiles(generated, committed, names);
}

// Number 57 is generated twice in one process, so state carried from one call to the next would
// show.
TEST(LevelgenOutputTest, TheSameNumberGivesTheSameLevelAndNeighboursDiffer) {
    EXPECT_EQ(levelgen::LevelText(levelgen::GenerateLevel(57)),
              levelgen::LevelText(levelgen::GenerateLevel(57)));
    EXPECT_NE(levelgen::LevelText(levelgen::GenerateLevel(57)),
              levelgen::LevelText(levelgen::GenerateLevel(58)));
}

TEST(LevelgenOutputTest, AnUnwritableFolderFails) {
    testing_support::TempDir out;
    // A regular file stands where the output folder should be, so no Levels folder can be made in
    // it.
    std::ofstream(out / "file") << "x";
    EXPECT_EQ(RunLevelgen(out / "file"), 1);
}
