#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"
#include "tools/spritegen/SpriteOutputs.h"

extern char** environ;

namespace {

// Runs the generator executable with `arguments`; its exit status.
int RunSpritegen(std::vector<std::string> arguments) {
    std::string program = SPRITEGEN_PATH;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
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
    EXPECT_EQ(FilesUnder(out.Path()), std::set<std::string>(expected.begin(), expected.end()));
    for (const std::string& file : expected) {
        const auto committed = ReadBytes(engine::Resources::ResourcesFolder() / file);
        ASSERT_TRUE(committed.has_value()) << file << " is not committed";
        EXPECT_TRUE(ReadBytes(out / file) == committed) << file << " differs from the generator's output";
    }
}

TEST(SpritegenOutputTest, TheContactSheetGoesOnlyWhereItIsAskedFor) {
    testing_support::TempDir out;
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
    EXPECT_EQ(RunSpritegen({}), 2);
    EXPECT_EQ(RunSpritegen({out.Path().string(), "--sheet"}), 2);
    EXPECT_EQ(RunSpritegen({out.Path().string(), "--other", "x.png"}), 2);
    std::ofstream(out / "file") << "x";
    EXPECT_EQ(RunSpritegen({(out / "file").string()}), 1);
}
