/*
 * Checks the client's own adverts from fetch to reward against a local test server. An advert is
 * fetched as JSON, its picture is downloaded into a file cache, and a dialog shows it with a QR
 * code and offers a reward. The current advert is shared state: the dialog reads it, a reward
 * request marks it, and closing the dialog replaces it by a new fetch. Most checks therefore count
 * requests, to show when the server is asked and when the client answers by itself.
 */
#include "client/ownads/TrevokAds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/ads/AdsModule.h"
#include "client/ownads/AdPictureCache.h"
#include "client/ownads/TrevokAdDialog.h"
#include "client/ownads/TrevokAdInfo.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "tests/client/account/AccountFixture.h"
#include "tests/client/native/ClickButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/Screenshot.h"

namespace {

using foundation::json::JObject;

constexpr const char* kAdvertPath = "/api/Adv/get_adv";
constexpr const char* kRewardPath = "/api/Adv/get_adv_reward";
constexpr const char* kPicturePath = "/pic/12.png";

// The bytes of a small PNG picture.
std::string PngBytes() {
    // Four bytes for each of 8 by 6 pixels, 192 in all; a different size would not match the
    // dimensions given to FromPixels.
    const std::vector<std::uint8_t> red(8 * 6 * 4, 200);
    // The folder has to outlive the reading below, so the bytes are copied into the returned
    // string before it goes.
    testing_support::TempDir folder;
    const std::string path = (folder.Path() / "picture.png").string();
    EXPECT_TRUE(engine::SavePng(*engine::Texture::FromPixels(8, 6, red), path));
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A client in TV mode, whose advert module has asked for its first advert (and got none).
struct OwnAdsTest : ::testing::Test, account_test::AccountFixture {
    OwnAdsTest() {
        StartClient(R"({"TrevokAppID":"app-7"})");
        // Set before the start-up has finished, so that the advert module sees TV mode when it
        // starts and makes its first fetch.
        client->Config->TVMode = true;
        StepUntil([] { return Client::IsInited(); });
        StepUntil([&] { return peer.RequestsTo(kAdvertPath).size() == 1; });
        // The request has arrived but its answer may still be on the way; these frames let the
        // client deal with it, so that a late answer cannot mix with a test's own fetch.
        scene.test.StepFrames(10);
        // Tests count requests from zero after this.
        peer.ForgetRequests();
    }
    // Needs the advert client to exist, so it must not be called once a test has reset trevokAds.
    TrevokAds& Ads() const { return *client->Ads->trevokAds; }

    // The picture's address is built from the test server's base address, so the download goes to
    // the same peer as the fetch. Type 2 is read as TrevokAdType::View.
    std::string Advert(int type = 2) const {
        return R"({"code":1,"msg":"","data":{"id":12,"type":)" + std::to_string(type) +
               R"(,"url":"https://brickfield.example/promo","img":")" + peer.BaseUrl() + kPicturePath + R"("}})";
    }
    // Fetches an advert; the number of answers and the last one are recorded.
    void Fetch(TrevokAds& ads) {
        // Waits for the count to rise instead of for a fixed value, so that a test can fetch
        // several times without clearing it.
        const int before = answers;
        ads.GetAd([this](bool ok, const std::shared_ptr<TrevokAdInfo>&, const std::string& msg) {
            ++answers;
            success = ok;
            message = msg;
        });
        StepUntil([&] { return answers > before; });
        scene.test.StepFrames(5);  // a second answer would come now
    }
    // Searches again on each call and gives null when no dialog is open, which is how the tests
    // see that one has closed.
    TrevokAdDialog* Dialog() const { return menu->sceneObject()->GetComponentInChildren<TrevokAdDialog>(); }

    int answers = 0;
    bool success = false;
    std::string message;
};

}  // namespace

TEST_F(OwnAdsTest, AnAdvertIsFetchedItsPictureCachedAndShownWithItsQrCode) {
    peer.Answer(kAdvertPath, Advert());
    peer.ServeFile(kPicturePath, PngBytes());
    TrevokAds& ads = Ads();
    Fetch(ads);
    ASSERT_TRUE(success) << message;
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(ads.AdInfo);
    EXPECT_EQ(ads.AdInfo->ID, 12);
    EXPECT_EQ(ads.AdInfo->ADType, TrevokAdType::View);
    EXPECT_FALSE(ads.AdInfo->IsRewarded);
    const auto request = peer.RequestsTo(kAdvertPath).at(0);
    EXPECT_EQ(request.FormValue("app_id"), "app-7");
    EXPECT_EQ(request.FormValue("udid"), NativeModule::GetDeviceID());

    std::vector<bool> rewards;
    TrevokAdDialog::Show([&](bool reward) { rewards.push_back(reward); });
    scene.test.StepFrames(1);
    TrevokAdDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens before its picture is there; the texture is set once the load has finished.
    StepUntil([&] { return dialog->img->texture() != nullptr; });
    EXPECT_TRUE(dialog->img->texture());
    EXPECT_TRUE(dialog->QRCode->texture());
    EXPECT_TRUE(dialog->goView->activeSelf());
    EXPECT_FALSE(dialog->goInstall->activeSelf());
    EXPECT_FALSE(dialog->btnBack->sceneObject()->activeSelf());  // hidden for the first 3 seconds
    // 200 frames pass the 3 seconds as long as a frame lasts more than 15 ms.
    scene.test.StepFrames(200);
    EXPECT_TRUE(dialog->btnBack->sceneObject()->activeSelf());
    EXPECT_TRUE(ui_test::Screenshot(render, "own-advert-dialog.png"));

    // One file per advert and address, written whole; the next load reads it, without a request.
    const auto file = ad_picture_cache::FileOf(ads.AdInfo->texturePath, ads.AdInfo->ImageUrl);
    EXPECT_EQ(file.parent_path(), scene.test.dataPath() / "ADImages");
    // The name joins the advert's id and a hash of the address, so the same advert with a new
    // picture address gets a file of its own and does not show the old picture.
    EXPECT_EQ(file.filename().string(), "12_" + ad_picture_cache::AddressHash(ads.AdInfo->ImageUrl));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    // A second object from the same JSON has no texture yet, so it must load one itself.
    auto again = std::make_shared<TrevokAdInfo>((*JObject::Parse(Advert()))["data"]->AsObject());
    bool loaded = false;
    // With the file in the cache the callback runs before the call returns; no frame is stepped.
    // After a download it comes later, so callers must cope with both.
    again->LoadADTextureAysnc([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(again->ADTexture);
    EXPECT_EQ(peer.RequestsTo(kPicturePath).size(), 1u);

    // Closing the dialog fetches the next advert.
    ClickButton(scene.input, scene.test, dialog->btnBack.Get());
    StepUntil([&] { return peer.RequestsTo(kAdvertPath).size() == 2; });
    EXPECT_EQ(peer.RequestsTo(kAdvertPath).size(), 2u);
    EXPECT_EQ(Dialog(), nullptr);
    // Leaving by the back button never runs the reward callback, not even with false.
    EXPECT_TRUE(rewards.empty());
}

TEST_F(OwnAdsTest, AFailedFetchAnswersOnceWithItsReasonAndKeepsTheAdvert) {
    peer.Answer(kAdvertPath, Advert());
    TrevokAds& ads = Ads();
    Fetch(ads);
    // Holds the pointer itself, so the comparison below shows that the same object stays current,
    // not merely an equal one.
    const auto kept = ads.AdInfo;
    ASSERT_TRUE(kept);
    struct Case {
        int status;
        const char* body;
        const char* message;  // empty: any text
    };
    const Case cases[] = {
        {200, R"({"code":0,"msg":"没有广告"})", "没有广告"},
        {200, R"({"msg":"x"})", ""},                          // no code: the reader's reason
        {200, "[1,2]", "返回值为空"},                          // not an object
        {200, R"({"code":1,"data":{"id":3,"type":1}})", ""},  // an advert without its addresses
        {500, "", ""},                                        // a transport error
    };
    for (const Case& c : cases) {
        peer.Answer(kAdvertPath, c.body, c.status);
        // Cleared for each case so that exactly one answer is expected, also where the status or
        // the JSON is bad.
        answers = 0;
        Fetch(ads);
        EXPECT_EQ(answers, 1) << c.body;
        EXPECT_FALSE(success) << c.body;
        if (*c.message) {
            EXPECT_EQ(message, c.message) << c.body;
        }
        // Even where the wording is left open, a failure has to bring some reason, because callers
        // show it to the user.
        EXPECT_FALSE(message.empty()) << c.body;
        EXPECT_EQ(ads.AdInfo, kept) << c.body;
    }
}

TEST_F(OwnAdsTest, APictureThatDoesNotDecodeIsDeletedAndShowsNothing) {
    testing_support::LogCapture log;
    peer.Answer(kAdvertPath, Advert(1));
    // The download itself succeeds here; only the decoding fails.
    peer.ServeFile(kPicturePath, "not a picture at all");
    TrevokAds& ads = Ads();
    Fetch(ads);
    bool loaded = false;
    ads.AdInfo->LoadADTextureAysnc([&] { loaded = true; });
    // The callback means that loading has ended, not that there is a picture. It must run on
    // failure too, and callers have to check ADTexture.
    StepUntil([&] { return loaded; });
    EXPECT_FALSE(ads.AdInfo->ADTexture);
    EXPECT_FALSE(ads.AdInfo->QRCodeTexture);
    EXPECT_TRUE(log.Contains("Download Texture Fail! Error:", engine::LogLevel::Error));
    const auto file = ad_picture_cache::FileOf(ads.AdInfo->texturePath, ads.AdInfo->ImageUrl);
    // Were the bad file kept, a later load would find it in the cache and not ask the server
    // again.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST_F(OwnAdsTest, TheRewardIsAskedOnceAndAFalseRewardKeepsTheDialogOpen) {
    peer.Answer(kAdvertPath, Advert());
    peer.ServeFile(kPicturePath, PngBytes());
    TrevokAds& ads = Ads();
    Fetch(ads);
    std::vector<bool> rewards;
    TrevokAdDialog::Show([&](bool reward) { rewards.push_back(reward); });
    scene.test.StepFrames(1);
    TrevokAdDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);

    peer.Answer(kRewardPath, R"({"code":1,"data":{"reward":false}})");
    ClickButton(scene.input, scene.test, dialog->btnReward.Get());
    StepUntil([&] { return !rewards.empty(); });
    EXPECT_EQ(rewards, std::vector<bool>{false});
    // IsRewarded is set although the reward was refused: it records that the server has settled
    // the request with code 1, not that something was granted.
    EXPECT_TRUE(ads.AdInfo->IsRewarded);
    EXPECT_EQ(Dialog(), dialog);  // still open
    const auto reward = peer.RequestsTo(kRewardPath);
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0].FormValue("adv_id"), "12");
    EXPECT_EQ(reward[0].FormValue("app_id"), "app-7");

    // The second click is turned away by that mark. It shows a toast, sends no request and leaves
    // the callback alone, so the counts below stay at one.
    ClickButton(scene.input, scene.test, dialog->btnReward.Get());
    scene.test.StepFrames(3);
    EXPECT_EQ(Toast(), "奖励已经领取过啦");
    EXPECT_EQ(peer.RequestsTo(kRewardPath).size(), 1u);
    EXPECT_EQ(rewards.size(), 1u);
}

// Here the server first answers with code 0, which counts as a failed request and not as a refused
// reward. The callback gets false, but the advert stays unmarked and the dialog open, so the same
// button can ask again.
TEST_F(OwnAdsTest, AGrantedRewardClosesTheDialogAndAFailureIsToasted) {
    peer.Answer(kAdvertPath, Advert());
    // No picture is served in this test; the dialog still opens and its reward button works.
    TrevokAds& ads = Ads();
    Fetch(ads);
    std::vector<bool> rewards;
    TrevokAdDialog::Show([&](bool reward) { rewards.push_back(reward); });
    scene.test.StepFrames(1);
    ASSERT_NE(Dialog(), nullptr);

    peer.Answer(kRewardPath, R"({"code":0,"msg":"今日奖励已领完"})");
    ClickButton(scene.input, scene.test, Dialog()->btnReward.Get());
    StepUntil([&] { return !rewards.empty(); });
    EXPECT_EQ(Toast(), "今日奖励已领完");
    EXPECT_FALSE(ads.AdInfo->IsRewarded);
    ASSERT_NE(Dialog(), nullptr);

    peer.Answer(kRewardPath, R"({"code":1,"data":{"reward":true}})");
    ClickButton(scene.input, scene.test, Dialog()->btnReward.Get());
    StepUntil([&] { return rewards.size() == 2; });
    // Gives the closed dialog time to leave the scene before it is looked for.
    scene.test.StepFrames(2);
    EXPECT_EQ(rewards, (std::vector<bool>{false, true}));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(OwnAdsTest, WithoutAnAdvertTheDialogDoesNotOpen) {
    // Also shows that Show accepts a missing callback.
    TrevokAdDialog::Show(nullptr);  // the first fetch found none
    client->Ads->trevokAds.reset();
    TrevokAdDialog::Show(nullptr);  // no advert client at all
    scene.test.StepFrames(1);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(OwnAdsTest, TheAdvertModuleShowsTheCurrentAdvertOrFetchesOne) {
    peer.Answer(kAdvertPath, R"({"code":0,"msg":"没有广告"})");
    std::vector<bool> rewards;
    client->Ads->ShowTrevokAd([&](bool reward) { rewards.push_back(reward); });
    // A failed fetch still answers the caller, with false, and shows the server's message as a
    // toast.
    StepUntil([&] { return !rewards.empty(); });
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(Toast(), "没有广告");

    peer.Answer(kAdvertPath, Advert());
    client->Ads->ShowTrevokAd(nullptr);
    StepUntil([&] { return Dialog() != nullptr; });
    ASSERT_NE(Dialog(), nullptr);
    // One request for the failed attempt and one for this advert; closing the dialog makes the
    // third.
    EXPECT_EQ(peer.RequestsTo(kAdvertPath).size(), 2u);
    menu->Back(true);  // closing fetches the next one
    StepUntil([&] { return peer.RequestsTo(kAdvertPath).size() == 3; });

    // An unrewarded advert is shown as it is, without a request.
    client->Ads->ShowTrevokAd(nullptr);
    scene.test.StepFrames(1);
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_EQ(peer.RequestsTo(kAdvertPath).size(), 3u);
}

TEST_F(OwnAdsTest, OwnAdvertsAreHiddenInsideTheConfiguredWindow) {
    // Ready only means not hidden here: the first fetch got no advert, and the answer is still
    // true.
    EXPECT_TRUE(client->Ads->IsTrevokAdReady());  // no window
    // The day pair 1, 0 wraps round the end of the week: 1, 2, 3, 4, 5, 6, 0, which gives the
    // seven days checked below. Hours 0 to 24 cover the whole day, so the result does not depend
    // on when the test runs.
    client->Config->UpdateThirdConfig(JObject::Parse(R"({"AdHideTime":[[1,0],[0,24]]})"));  // every day, all day
    EXPECT_FALSE(client->Ads->IsTrevokAdReady());
    ASSERT_TRUE(Ads().ShowTime.has_value());
    EXPECT_EQ(Ads().ShowTime->weekDays.size(), 7u);
}
