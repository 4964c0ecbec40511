/*
 * Checks the advert placeholder and the age notice without loading a menu. The placeholder tests
 * run on started services and count, by function name, the calls recorded by the desktop host, so
 * an advert shows up as a call and not as anything drawn. Time moves only through the engine
 * steps, which lets a test stop on either side of a placeholder's wait. The age notice needs no
 * services and runs on a bare engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/native/desktop/DesktopHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/guide/AgeTip.h"
#include "screens/guide/ShowFloatNativeAds.h"
#include "tests/client/ServicesFixture.h"

namespace {

struct GuideComponentsTest : ::testing::Test, ServicesFixture {
    void SetUp() override {
        Start();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    // A placeholder of that kind, disabled until the test enables it.
    ShowFloatNativeAds* Placeholder(NativeAdsType type, float wait) {
        // The object is switched off before the component is added, so kind and wait are already
        // set when the test enables it and the wait begins.
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Ads");
        object->SetActive(false);
        auto* ads = object->AddComponent<ShowFloatNativeAds>();
        ads->type = type;
        ads->waitTime = wait;
        DesktopHost::Instance().StartRecordingCalls();
        return ads;
    }
    static int Calls(const std::string& function) {
        const auto& calls = DesktopHost::Instance().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), function));
    }
};

// With a wait of 0.5 s, nothing is asked at 0.3 s and exactly one request is recorded by 0.7 s.
// The hide call is expected as soon as the object is disabled, with no frame stepped between.
TEST_F(GuideComponentsTest, APlaceholderAsksForItsAdvertAfterItsWaitAndHidesItOnce) {
    struct Case {
        NativeAdsType type;
        const char* show;
        const char* hide;
    };
    for (const Case c : {Case{NativeAdsType::FloatAds, "showFloatAds", "hideFloatAds"},
                         Case{NativeAdsType::NativeAds, "showNativeAds", "hideNativeAds"}}) {
        ShowFloatNativeAds* ads = Placeholder(c.type, 0.5f);
        ads->sceneObject()->SetActive(true);
        test.StepSeconds(0.3);
        EXPECT_EQ(Calls(c.show), 0) << c.show;
        test.StepSeconds(0.4);
        EXPECT_EQ(Calls(c.show), 1) << c.show;
        EXPECT_TRUE(ads->isShown());
        ads->sceneObject()->SetActive(false);
        EXPECT_EQ(Calls(c.hide), 1) << c.hide;
    }
}

// The first placeholder is disabled at 0.5 s of a 1 s wait, and stepping on to 1.5 s shows that
// the pending request was dropped. The other kind counts as shown after its zero wait, yet neither
// showing nor hiding it reaches the host.
TEST_F(GuideComponentsTest, APlaceholderDisabledBeforeItsWaitOrOfKindOtherAsksNothing) {
    ShowFloatNativeAds* early = Placeholder(NativeAdsType::FloatAds, 1);
    early->sceneObject()->SetActive(true);
    test.StepSeconds(0.5);
    early->sceneObject()->SetActive(false);
    test.StepSeconds(1);
    ShowFloatNativeAds* other = Placeholder(NativeAdsType::Other, 0);
    other->sceneObject()->SetActive(true);
    test.StepFrames(2);
    EXPECT_TRUE(other->isShown());
    other->sceneObject()->SetActive(false);
    for (const char* function : {"showFloatAds", "hideFloatAds", "showNativeAds", "hideNativeAds"})
        EXPECT_EQ(Calls(function), 0) << function;
}

// Hiding comes first and showing second, so both objects must really change at least once,
// whatever state they were created in.
TEST(AgeTipTest, ShowsAndHidesItsBackgroundAndNoticeTogether) {
    testing_support::TestEngine test;
    auto* tip = engine::SceneObject::Create("AgeTip")->AddComponent<AgeTip>();
    tip->BG = engine::SceneObject::Create("BG");
    tip->Tip = engine::SceneObject::Create("Tip");
    tip->ChangeBGAndTipActivity(false);
    EXPECT_FALSE(tip->BG->activeSelf());
    EXPECT_FALSE(tip->Tip->activeSelf());
    tip->ChangeBGAndTipActivity(true);
    EXPECT_TRUE(tip->BG->activeSelf() && tip->Tip->activeSelf());
}

}  // namespace
