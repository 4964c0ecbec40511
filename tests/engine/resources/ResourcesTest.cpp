/*
 * Checks how text files and object templates are found by path, against a temporary assets folder
 * that is filled anew for each test. The fixture points the shared assets root at that folder and
 * puts the old root back afterwards. Failed lookups give null or an empty optional, and some tests
 * also look for the warning in the log.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Objects.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct ResourcesTest : ::testing::Test {
    testing_support::TempDir assets;
    // Read while the fixture is constructed, before SetUp replaces the root, so TearDown has the
    // earlier value to restore.
    std::filesystem::path previousRoot = Resources::AssetsRoot();
    testing_support::TestEngine test;

    void SetUp() override {
        Resources::SetAssetsRoot(assets.Path());
        Write("Resources/Levels/3.txt", "SIZE 7 9\n");
        Write("Resources/Config.json", "{\"a\":1}");
        Write("StreamingAssets/language.txt", "zh");
    }
    void TearDown() override { Resources::SetAssetsRoot(previousRoot); }
    void Write(const std::string& relative, const std::string& content) {
        std::filesystem::path file = assets / relative;
        // An ofstream does not create folders, so they are made first. Binary mode keeps "\n" as
        // one byte on every platform, which the exact text comparisons need.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
};

struct Marker : Behaviour {
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

}  // namespace

TEST_F(ResourcesTest, TextAssetsByPathWithoutExtension) {
    auto level = Resources::LoadText("Levels/3");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text, "SIZE 7 9\n");
    EXPECT_EQ(level->name, "3");
    EXPECT_EQ(Resources::Load<TextAsset>("Config")->text, "{\"a\":1}");
    EXPECT_EQ(Resources::ReadStreamingText("language.txt"), "zh");
    EXPECT_EQ(Resources::ReadStreamingText("missing.txt"), std::nullopt);
}

TEST_F(ResourcesTest, MissingOrEscapingPathsReturnNoneAndLog) {
    testing_support::LogCapture capture;
    Write("outside.txt", "secret");
    // "../outside" leads from the Resources folder to the outside.txt just written, so null here
    // means the path was refused, not that the file was absent.
    for (const char* path : {"Levels/999", "../outside", "/etc/passwd", ""}) {
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    }
    EXPECT_TRUE(capture.Contains("no text asset at \"Levels/999\"", LogLevel::Warning));
    EXPECT_EQ(Resources::ReadStreamingText("../Resources/Config.json"), std::nullopt);
}

TEST_F(ResourcesTest, TemplateIsBuiltOnceRunsNoHooksAndCopiesComeAlive) {
    int builds = 0;
    Resources::RegisterTemplate("Prefabs/Test", [&] {
        ++builds;
        SceneObject* root = SceneObject::Create("Test");
        root->AddComponent<Marker>();
        return root;
    });
    SceneObject* prefab = Resources::LoadTemplate("Prefabs/Test");
    ASSERT_NE(prefab, nullptr);
    // The second load returns the same object and the builder's counter stays at 1.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Test"), prefab);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(prefab->IsTemplate());
    EXPECT_EQ(prefab->GetComponent<Marker>()->awakeCount, 0);
    EXPECT_EQ(SceneObject::FindByName("Test"), nullptr);

    // Instantiating is what runs Awake and makes the object findable by name; the template had
    // neither.
    SceneObject* copy = Instantiate(prefab);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->GetComponent<Marker>()->awakeCount, 1);
    EXPECT_EQ(SceneObject::FindByName("Test"), copy);
}

TEST_F(ResourcesTest, UnknownTemplateReturnsNoneAndLogs) {
    testing_support::LogCapture capture;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(capture.Contains("no template registered at \"Prefabs/Nothing\"", LogLevel::Warning));
}
