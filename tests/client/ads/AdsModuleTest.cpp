/*
 * Checks when adverts may show and what then reaches the desktop host. Interstitials are counted
 * per placement against targets from the configuration's InterAD object, and a configuration
 * update changes those targets while the client runs. The other tests look at the calls the host
 * recorded, to see which kinds of advert the removal flag or a missing rectangle holds back. The
 * last one checks the text form in which a rectangle is described.
 */
#include "client/ads/AdsModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>

#include "client/iap/IAPModule.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/client/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

struct AdsModuleTest : ::testing::Test, ServicesFixture {
    // SetChannelAdCount keeps its count between calls, so the position of an answer in the list
    // matters.
    std::vector<bool> Requests(std::string_view placement, int count) {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) shown.push_back(AdsModule::SetChannelAdCount(placement));
        return shown;
    }
    [[nodiscard]] static long CallsOf(const std::string& function) {
        return std::ranges::count(DesktopHost::Instance().calls(), function);
    }
    // A root rectangle from (x, y) to (x + width, y + height) in screen pixels.
    static engine::RectTransform* Rect(float x, float y, float width, float height) {
        auto* rect = engine::SceneObject::CreateWith<engine::RectTransform>("Rect")->GetComponent<engine::RectTransform>();
        // With a zero pivot the anchored position is the rectangle's lower left corner, not its
        // centre.
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
};

TEST_F(AdsModuleTest, EveryThirdInterstitialOfAPlacementShows) {
    Start();
    // The count starts again after a show: calls 1 and 2 are refused, call 3 shows, and calls 4
    // and 5 are refused as 1 and 2 of the next round.
    EXPECT_EQ(Requests("Over", 5), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(Requests("", 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(Requests("Elsewhere", 2), (std::vector<bool>{true, true}));  // no target
}

TEST_F(AdsModuleTest, TargetsFromTheStartUpConfigurationApplyAtOnce) {
    Start(R"("InterAD": {"Over": 1})");
    EXPECT_EQ(Requests("Over", 3), (std::vector<bool>{true, true, true}));
    // BackToMain is absent from the new InterAD object, so it has no target left and shows on each
    // request.
    EXPECT_EQ(Requests("BackToMain", 2), (std::vector<bool>{true, true}));  // replaced as a whole

    client->Config->UpdateThirdConfig(foundation::json::JObject::Parse(R"({"InterAD": "off"})"));
    EXPECT_EQ(Requests("Over", 2), (std::vector<bool>{true, true}));  // not an object: unchanged
    client->Config->UpdateThirdConfig(foundation::json::JObject::Parse(R"({"InterAD": {"Over": 2}})"));
    // With a target of 2 the first request is refused and the second shows, so no count is left
    // over from the earlier requests.
    EXPECT_EQ(Requests("Over", 2), (std::vector<bool>{false, true}));
}

TEST_F(AdsModuleTest, RemovedAdvertsBlockInterstitialsBannersAndNativeAdvertsOnly) {
    Start();
    engine::Screen::SetOutput(1000, 2000, 96);
    client->IAP->isADRemoved = true;
    // Recording starts after Start(), so the calls made while starting up do not spoil the check
    // for an empty list.
    DesktopHost::Instance().StartRecordingCalls();
    engine::RectTransform* rect = Rect(0, 0, 100, 100);
    client->Ads->ShowInter("Over", nullptr, nullptr);
    client->Ads->ShowBanner("main", nullptr, nullptr);
    client->Ads->ShowNative(rect, nullptr, "main");
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());
    // The video is left without an answer, since only the sending of the request matters here.
    DesktopHost::Instance().Script("showVideoAds", {.never = true});
    client->Ads->ShowVideo("", nullptr, nullptr);
    client->Ads->ShowFloat(rect, nullptr, "main");
    EXPECT_EQ(CallsOf("showVideoAds"), 1);
    EXPECT_EQ(CallsOf("showFloatAds"), 1);

    client->IAP->isADRemoved = false;
    client->Ads->ShowNative(rect, nullptr, "main");
    EXPECT_EQ(CallsOf("showNativeAds"), 1);
}

TEST_F(AdsModuleTest, AMissingRectangleIsLoggedAndNothingIsSent) {
    Start();
    testing_support::LogCapture log;
    DesktopHost::Instance().StartRecordingCalls();
    client->Ads->ShowNative(nullptr, nullptr, "main");
    client->Ads->ShowFloat(nullptr, nullptr, "main");
    client->Ads->ShowBox(nullptr, nullptr, "main");
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());
    for (const char* line : {"[AdModule]:ShowNative Rect is NULL", "[AdModule]:ShowFloat Rect is NULL",
                             "[AdModule]:ShowBox Rect is NULL"})
        EXPECT_TRUE(log.Contains(line, engine::LogLevel::Error)) << line;
}

TEST_F(AdsModuleTest, RectangleTextsUseAPointInEveryLanguage) {
    engine::Screen::SetOutput(1000, 2000, 96);
    EXPECT_EQ(AdsModule::GetCornerInfo(*Rect(0, 0, 1000, 2000), nullptr), "0|0|1|1");
    // A comma-writing locale for the process changes nothing.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // Positions and sizes are fractions of the 1000 by 2000 screen: 250/1000, 1000/2000, 500/1000
    // and 500/2000.
    EXPECT_EQ(AdsModule::GetCornerInfo(*Rect(250, 1000, 500, 500), nullptr), "0.25|0.25|0.5|0.25");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    if (german) std::setlocale(LC_ALL, "C");
}

}  // namespace
