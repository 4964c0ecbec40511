/*
 * Loads assets through UResources while both a built-in assets folder and a download folder exist,
 * and checks which one answers. Bundle file names carry "_!_" where the resource path has a slash,
 * so "Levels/12" belongs to "Levels_!_12". The manager's count of bundle reads tells a cached
 * answer from a fresh one, which makes the number and order of the loads in each test part of what
 * it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/UResources.h"
#include "tests/framework/resources/ResourcesFixture.h"

using framework::UResources;

namespace {

// The encoder writes to a path, so the picture goes through a scratch file and is read back as
// bytes. A 40 by 20 picture takes 40 * 20 * 4 = 3200 channel bytes, all set to 200.
std::string PngBytes(int width, int height, const std::filesystem::path& scratch) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
    const auto texture = engine::Texture::FromPixels(width, height, pixels, "pic");
    EXPECT_TRUE(engine::SavePng(*texture, scratch.string()));
    return *engine::ReadWholeFile(scratch);
}

}  // namespace

TEST_F(ResourcesFixture, DownloadedBundleWinsAndIsCachedUntilTheFrameAfterASceneLoad) {
    WriteAsset("Resources/Levels/12.txt", "built-in");
    WriteAsset("Resources/Levels/13.txt", "built-in 13");
    WriteBundle("Levels_!_12", "12.txt", "downloaded");
    engine::SceneManager::Register("ResourcesBlank", [] {});

    EXPECT_EQ(UResources::Load<engine::TextAsset>("Levels/12")->text, "downloaded");
    EXPECT_EQ(UResources::Load<engine::TextAsset>("Levels/12")->text, "downloaded");
    // The second load came from the cache, so the count stays at 1.
    EXPECT_EQ(Manager().BundleReads(), 1);
    EXPECT_EQ(UResources::Load<engine::TextAsset>("Levels/13")->text, "built-in 13");
    // Level 13 has no bundle, so the built-in file answers and the count does not move.
    EXPECT_EQ(Manager().BundleReads(), 1);

    // This only requests the load. The first frame below performs it, the second drops the cache,
    // and the load after that reads the bundle again.
    engine::SceneManager::LoadSceneAsync("ResourcesBlank");
    test.StepFrames(1);  // the load runs at this frame's end
    (void)UResources::Load<engine::TextAsset>("Levels/12");
    EXPECT_EQ(Manager().BundleReads(), 1) << "the cache holds until one frame after the load";
    test.StepFrames(1);
    EXPECT_EQ(UResources::Load<engine::TextAsset>("Levels/12")->text, "downloaded");
    EXPECT_EQ(Manager().BundleReads(), 2);
}

TEST_F(ResourcesFixture, OnePathAnswersEachKindWithItsOwnAsset) {
    // The scratch picture lies in the data folder, outside the download folder, so it cannot be
    // taken for a download.
    WriteBundle("Art_!_pic", "pic.png", PngBytes(40, 20, test.dataPath() / "pic.png"));
    const auto texture = UResources::Load<engine::Texture>("Art/pic");
    const auto sprite = UResources::Load<engine::Sprite>("Art/pic");
    ASSERT_TRUE(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(texture->width(), 40);
    // 40 pixels give 0.4 units, which is 100 pixels to a unit.
    EXPECT_FLOAT_EQ(sprite->size().x, 0.4f);
    EXPECT_EQ(UResources::Load<engine::Sprite>("Art/pic"), sprite);
    // The texture and the sprite each cost one read of the same bundle. The repeated sprite load
    // returned the same object and added none.
    EXPECT_EQ(Manager().BundleReads(), 2);
}

TEST_F(ResourcesFixture, ABundleWithoutTheAssetGivesNoneAndNoFallback) {
    WriteAsset("Resources/UI/MainBoard.txt", "built-in");
    // The bundle matches the path but holds another entry. It still hides the built-in file, so
    // the load gives null.
    WriteBundle("UI_!_MainBoard", "Other.txt", "x");
    EXPECT_EQ(UResources::Load<engine::TextAsset>("UI/MainBoard"), nullptr);
    EXPECT_EQ(UResources::Load<engine::TextAsset>("UI/MainBoard"), nullptr);
    EXPECT_EQ(Manager().BundleReads(), 2) << "nothing was cached";
}

TEST_F(ResourcesFixture, AsyncLoadsOfOnePathShareOneReadAndSurviveARereadOfTheFolder) {
    WriteBundle("Levels_!_7", "7.txt", "seven");
    std::vector<std::string> answers;
    for (const char* caller : {"a", "b"})
        UResources::LoadAsync<engine::TextAsset>("Levels/7", [&answers, caller](auto asset) {
            // The callback runs after the loop has ended, so the caller is captured by value,
            // while the answers have to outlive the stepped frames.
            answers.push_back(std::string(caller) + ":" + (asset ? asset->text : "none"));
        });
    Manager().ReadDownloadDir();  // as the hot update does after it changed the folder
    UResources::LoadAsync<engine::TextAsset>("Levels/7", [&answers](auto asset) {
        answers.push_back("c:" + (asset ? asset->text : "none"));
    });
    // No callback runs inside LoadAsync itself; the answers come with the frames, in the order of
    // the requests.
    EXPECT_TRUE(answers.empty());
    test.StepFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:seven", "b:seven", "c:seven"}));
    EXPECT_EQ(Manager().BundleReads(), 1);
}

TEST_F(ResourcesFixture, ScenesAndTemplatesNeverComeFromTheDownloadFolder) {
    WriteBundle("Evil", "Evil.scene", "payload");
    WriteBundle("Prefabs_!_Ball", "Ball.so", "payload");
    Manager().ReadDownloadDir();
    EXPECT_FALSE(UResources::ReqScene("Evil"));
    bool answered = false;
    // The flag becomes true only if the callback ran and reported false. No frame is stepped, so
    // the refusal has to arrive within the call.
    UResources::ReqSceneAsync("Evil", [&answered](bool loadable) { answered = !loadable; });
    EXPECT_TRUE(answered);
    // Registration in the program makes a scene loadable, not a file in the download folder.
    engine::SceneManager::Register("ResourcesKnown", [] {});
    EXPECT_TRUE(UResources::ReqScene("ResourcesKnown"));
}

TEST_F(ResourcesFixture, StreamingAssetsPreferADownloadedFileOfTheSameStem) {
    WriteAsset("StreamingAssets/language.txt", "en");
    EXPECT_EQ(Manager().GetUpdatedStreamingAssetPath("language.txt"),
              "file://" + (assets / "StreamingAssets" / "language.txt").string());
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").text, "en");

    std::filesystem::create_directories(DownloadDir());
    // The downloaded file has no extension: "language.txt" is matched by its stem. The temporary
    // stream closes at the end of the statement, so the content is on disk before the folder is
    // reread.
    std::ofstream(DownloadDir() / "language") << "zh";
    Manager().ReadDownloadDir();
    EXPECT_EQ(Manager().GetUpdatedStreamingAssetPath("language.txt"), "file://" + (DownloadDir() / "language").string());
    const framework::WebRead read = UResources::LoadStreamingAsset("language.txt");
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.text, "zh");
    // A name found in neither folder comes back as a failed read.
    EXPECT_FALSE(UResources::LoadStreamingAsset("missing.txt").ok());
}
