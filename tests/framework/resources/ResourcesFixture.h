/*
 * Gives each resource test its own assets root and a running engine, with helpers that put
 * built-in files under the one and downloaded bundles under the data folder of the other. The
 * assets root is global state, so it is saved first, replaced in the constructor and put back in
 * the destructor.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/AssetBundleWriter.h"
#include "engine/resources/Resources.h"
#include "framework/resources/ResManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

// An engine with its own assets folder and the download folder of its data folder.
struct ResourcesFixture : ::testing::Test {
    testing_support::TempDir assets;
    // Initialized before the constructor body runs, so it holds the root from before the change.
    std::filesystem::path previousRoot = engine::Resources::AssetsRoot();
    testing_support::TestEngine test;

    ResourcesFixture() { engine::Resources::SetAssetsRoot(assets.Path()); }
    ~ResourcesFixture() override { engine::Resources::SetAssetsRoot(previousRoot); }

    void WriteAsset(const std::string& relative, const std::string& content) const {
        const std::filesystem::path file = assets / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so a load may
        // follow directly. Binary mode keeps line ends unchanged.
        std::ofstream(file, std::ios::binary) << content;
    }
    [[nodiscard]] std::filesystem::path DownloadDir() const { return test.dataPath() / "Update"; }
    // A downloaded bundle of this file name holding one entry.
    void WriteBundle(const std::string& fileName, const std::string& entry, const std::string& bytes) const {
        std::filesystem::create_directories(DownloadDir());
        engine::AssetBundleWriter writer;
        writer.AddBytes(entry, {bytes.begin(), bytes.end()});
        // ASSERT_TRUE returns from this helper only; the calling test goes on after a failed save.
        ASSERT_TRUE(writer.Save(DownloadDir() / fileName));
    }
    static framework::ResManager& Manager() { return framework::ResManager::Ins(); }
};
