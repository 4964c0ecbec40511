/*
 * Checks the search for the assets folder in temporary directory trees, and the environment
 * variable that overrides it. FindAssetsFolderFrom is given a start folder, while AssetsFolder
 * consults the environment first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/AssetsFolder.h"
#include "tests/support/TempDir.h"

namespace {

void MakeAssets(const std::filesystem::path& folder) { std::filesystem::create_directories(folder / "Resources"); }

// Restores the environment's override when a test changed it.
struct AssetsFolderTest : ::testing::Test {
    void TearDown() override {
        // An empty saved value stands for a variable that was not set, so one that was set but
        // empty ends up unset.
        if (saved_.empty())
            unsetenv("BRICKFIELD_ASSETS_DIR");
        else
            setenv("BRICKFIELD_ASSETS_DIR", saved_.c_str(), 1);
    }
    // Read while the fixture is constructed, before a test body can change the variable. The null
    // check is needed because a std::string cannot be built from a null pointer.
    const std::string saved_ = std::getenv("BRICKFIELD_ASSETS_DIR") ? std::getenv("BRICKFIELD_ASSETS_DIR") : "";
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(AssetsFolderTest, NextToTheExecutableComesBeforeTheTreeAbove) {
    MakeAssets(dir / "assets");
    MakeAssets(dir / "install" / "bin" / "assets");
    std::filesystem::create_directories(dir / "build" / "test" / "app");
    std::filesystem::create_directories(dir / "install" / "bin");

    EXPECT_EQ(engine::FindAssetsFolderFrom(dir / "install" / "bin"), dir / "install" / "bin" / "assets");
    // Nothing lies beside the start folder, so the search climbs from build/test/app through its
    // parents to dir.
    EXPECT_EQ(engine::FindAssetsFolderFrom(dir / "build" / "test" / "app"), dir / "assets");
}

TEST_F(AssetsFolderTest, AFolderWithoutResourcesIsNoAssetsFolder) {
    std::filesystem::create_directories(dir / "bin" / "assets");  // no Resources inside
    MakeAssets(dir / "assets");
    // The nearer bin/assets is passed over and the search goes on upwards.
    EXPECT_EQ(engine::FindAssetsFolderFrom(dir / "bin"), dir / "assets");
    EXPECT_EQ(engine::FindAssetsFolderFrom({}), std::filesystem::path());
}

// The test runs from the build folder: without the override it finds the source tree's assets,
// and the override wins whenever it is set.
TEST_F(AssetsFolderTest, TheOverrideWinsElseTheSourceTreeIsFound) {
    unsetenv("BRICKFIELD_ASSETS_DIR");
    const std::filesystem::path found = engine::AssetsFolder();
    // Both sides are made canonical so that links or ".." in either path do not matter.
    EXPECT_EQ(std::filesystem::weakly_canonical(found), std::filesystem::weakly_canonical(BRICKFIELD_SOURCE_ASSETS));
    setenv("BRICKFIELD_ASSETS_DIR", dir.Path().c_str(), 1);
    EXPECT_EQ(engine::AssetsFolder(), dir.Path());
}
