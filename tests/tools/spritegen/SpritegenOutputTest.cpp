/*
 * Runs the real generator as a child process and judges it by its exit status and the files it
 * leaves. Each test writes to temporary folders, so the committed resources are only read, as the
 * reference for comparison. The expected file names come from the generator's own list, which
 * FilesUnder's result must match exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"
#include "tools/spritegen/SpriteOutputs.h"

namespace {

// Runs the generator executable with `arguments`; its exit status.
int RunSpritegen(std::vector<std::string> arguments) {
    return testing_support::RunProgram(SPRITEGEN_PATH, std::move(arguments));
}

std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Names are made relative and use forward slashes on each platform, so they can be
        // compared with the generator's list. Folders themselves are left out.
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return files;
}

}  // namespace

// The committed atlases, tables and backgrounds are exactly what the generator draws.
TEST(SpritegenOutputTest, RegeneratedFilesEqualTheCommittedOnesByteForByte) {
    testing_support::TempDir out;
    ASSERT_EQ(RunSpritegen({out.Path().string()}), 0);
    const std::vector<std::string> expected = spritegen::OutputFiles();
    // This catches a file that was written but is not listed, which comparing only the listed
    // files would miss.
    EXPECT_EQ(FilesUnder(out.Path()), std::set<std::string>(expected.begin(), expected.end()));
    testing_support::ExpectSameFiles(out.Path(), engine::Resources::ResourcesFolder(), expected);
}

TEST(SpritegenOutputTest, TheContactSheetGoesOnlyWhereItIsAskedFor) {
    testing_support::TempDir out;
    // The sheet gets a folder of its own, so finding it under the output folder would mean that a
    // second copy was written.
    testing_support::TempDir sheetFolder;
    const std::filesystem::path sheet = sheetFolder / "sheet.png";
    ASSERT_EQ(RunSpritegen({out.Path().string(), "--sheet", sheet.string()}), 0);
    const auto texture = engine::Texture::LoadPng(sheet.string());
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->width(), 1000);
    EXPECT_EQ(FilesUnder(out.Path()).count("sheet.png"), 0U);
}

TEST(SpritegenOutputTest, BadUseAndUnwritableFoldersFail) {
    testing_support::TempDir out;
    // Status 2 stands for wrong arguments: no folder, an option without its value, an unknown
    // option. The last two name a usable folder, so only the arguments can be at fault.
    EXPECT_EQ(RunSpritegen({}), 2);
    EXPECT_EQ(RunSpritegen({out.Path().string(), "--sheet"}), 2);
    EXPECT_EQ(RunSpritegen({out.Path().string(), "--other", "x.png"}), 2);
    // The temporary stream closes at the end of this statement, so the file exists before the
    // generator runs. A regular file cannot serve as the output folder, which gives status 1
    // instead of 2.
    std::ofstream(out / "file") << "x";
    EXPECT_EQ(RunSpritegen({(out / "file").string()}), 1);
}
