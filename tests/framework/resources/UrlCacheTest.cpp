/*
 * Covers the on-disk cache for assets fetched by address: how a file is named, when a read may use
 * the network, and what may be stored. Fetches go to a local test server whose list of requests
 * shows whether an answer came from the network or the disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "framework/resources/UResources.h"
#include "framework/resources/UrlFileCache.h"
#include "tests/framework/resources/ResourcesFixture.h"
#include "tests/support/HttpTestServer.h"

using framework::UResources;
using framework::UrlFileCache;
using framework::WebRead;

namespace {

struct UrlCacheTest : ResourcesFixture {
    testing_support::HttpTestServer server;
    // The trailing slash is needed because FileOf appends the hash straight to the folder text, as
    // in "c/" plus the number.
    std::string dir = (test.dataPath() / "ADImages").string() + "/";

    // Steps frames until the read arrived (the server answers on its own thread).
    WebRead FetchAsync(const std::string& url) {
        std::optional<WebRead> got;
        UResources::LoadAssetAsync(dir, url, [&got](const WebRead& read) { got = read; });
        // At most 600 frames with a pause of 2 ms each, so a silent server ends the wait after a
        // little over a second at the least.
        for (int i = 0; i < 600 && !got; ++i) {
            test.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A timeout becomes a failed read with its own text, so the caller's check shows the
        // cause.
        return got.value_or(WebRead::Refused(url, "no answer"));
    }
};

}  // namespace

TEST(UrlFileCacheName, IsTheFolderFollowedByAStableSignedHash) {
    // 2166136261 does not fit a signed 32-bit number and wraps to -2128831035, so a file name can
    // begin with a minus sign.
    EXPECT_EQ(UrlFileCache::Hash(""), static_cast<std::int32_t>(2166136261u));
    EXPECT_EQ(UrlFileCache::Hash("a"), UrlFileCache::Hash("a"));
    EXPECT_NE(UrlFileCache::Hash("a"), UrlFileCache::Hash("b"));
    EXPECT_EQ(UrlFileCache::FileOf("c/", "a").string(), "c/" + std::to_string(UrlFileCache::Hash("a")));
}

TEST_F(UrlCacheTest, ARemoteAddressIsNeverFetchedSynchronously) {
    server.SetReply("/pic.png", {.body = "picture"});
    const WebRead read = UResources::LoadAsset(dir, server.Url("/pic.png"));
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(read.error.empty());
    // The refusal must come before any traffic; a request that was sent and then dropped would
    // show up here.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UrlCacheTest, AFetchedAssetIsCachedAtomicallyAndThenReadFromDisk) {
    const std::string url = server.Url("/pic.png");
    server.SetReply("/pic.png", {.body = "picture"});
    const WebRead fetched = FetchAsync(url);
    ASSERT_TRUE(fetched.ok()) << fetched.error;
    EXPECT_EQ(fetched.text, "picture");
    EXPECT_TRUE(UResources::SaveAsset(dir, url, fetched));
    // The ".part" file must be gone after a save, leaving the finished file under its final name.
    EXPECT_FALSE(std::filesystem::exists(UrlFileCache::FileOf(dir, url).string() + ".part"));

    const WebRead cached = UResources::LoadAsset(dir, url);  // local now: read at once
    EXPECT_TRUE(cached.ok());
    EXPECT_EQ(cached.text, "picture");
    EXPECT_EQ(FetchAsync(url).text, "picture");
    // The second FetchAsync was served from the saved file, so the server still counts one
    // request.
    EXPECT_EQ(server.Requests().size(), 1u);

    // A second save keeps the first copy.
    EXPECT_TRUE(UResources::SaveAsset(dir, url, {.url = url, .isDone = true, .error = {}, .text = "other"}));
    EXPECT_EQ(UResources::LoadAsset(dir, url).text, "picture");
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(std::filesystem::exists(UrlFileCache::FileOf(dir, url)));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
}

TEST_F(UrlCacheTest, AnErrorReplyIsNeverCached) {
    const std::string url = server.Url("/gone.png");
    server.SetReply("/gone.png", {.status = 404, .body = "not here"});
    const WebRead fetched = FetchAsync(url);
    EXPECT_FALSE(fetched.ok());
    // The reply has a body, but its 404 status makes the read fail, so SaveAsset must refuse it
    // and leave no file. Otherwise the error text would later be read as the picture.
    EXPECT_FALSE(UResources::SaveAsset(dir, url, fetched));
    EXPECT_FALSE(std::filesystem::exists(UrlFileCache::FileOf(dir, url)));
}
