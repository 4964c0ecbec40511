/*
 * Drives the social-network and service buttons through a started client, with the desktop host
 * standing behind the native calls. The first two tests follow a connection from the click,
 * through the host's connectSNS reply, to the stored flag and the grey, unclickable button, and
 * then from a flag stored beforehand. The last test follows configuration updates through Config's
 * OnChange listeners to the visibility of the buttons, and checks that a destroyed button leaves
 * that list.
 */
#include <gtest/gtest.h>

#include "client/account/NetControlBtn.h"
#include "client/account/SNSButton.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/security/EncryptedPrefs.h"
#include "tests/client/account/AccountFixture.h"
#include "tests/client/native/ClickButton.h"
#include "ui/effects/UIGrey.h"

namespace {

struct ServiceButtonsTest : ::testing::Test, account_test::AccountFixture {
    ServiceButtonsTest() {
        StartClient();
        StepUntil([] { return Client::IsInited(); });
    }
    // A button with an image and the social-network component, on the test canvas.
    SNSButton* MakeSNS(SNSType type) {
        engine::Button* button =
            screen_kit::MakeButton(scene.root(), "SNS", "Google", {0, 0}, {300, 120}, screen_kit::kPlain);
        auto* sns = button->sceneObject()->AddComponent<SNSButton>();
        sns->type = type;
        // The component needs a frame after its type is set before its state can be checked.
        scene.test.StepFrames(1);
        return sns;
    }
};

}  // namespace

TEST_F(ServiceButtonsTest, ASocialNetworkConnectsOnceAndStaysGrey) {
    SNSButton* sns = MakeSNS(SNSType::Google);
    auto* button = sns->GetComponent<engine::Button>();
    EXPECT_EQ(sns->StateKey(), "SNS_Google");
    EXPECT_TRUE(button->interactable());

    ClickButton(scene.input, scene.test, button);  // the desktop has no social network
    StepUntil([] { return !Toast().empty(); });
    EXPECT_EQ(Toast(), "Connect Failed!");
    // A failed attempt must leave the image ungreyed, because the same button is clicked again
    // below.
    EXPECT_FALSE(ui::UIGrey::IsGrey(*sns->GetComponent<engine::Image>()));

    // From here connectSNS answers with a true status, so the second click takes the success path.
    DesktopHost::Instance().Script("connectSNS", {.reply = R"({"Status":true})"});
    ClickButton(scene.input, scene.test, button);
    StepUntil([&] { return !button->interactable(); });
    EXPECT_TRUE(ui::UIGrey::IsGrey(*sns->GetComponent<engine::Image>()));
    // The flag is stored under the text that StateKey() returned above, and it is what a later
    // start reads.
    EXPECT_TRUE(foundation::EncryptedPrefs::GetBool("SNS_Google", false));
}

TEST_F(ServiceButtonsTest, AStoredConnectionStartsGreyAndTakesNoClicks) {
    // The flag must be stored before MakeSNS, whose single frame is when the button takes up its
    // state.
    foundation::EncryptedPrefs::SetBool("SNS_Facebook", true);
    DesktopHost::Instance().StartRecordingCalls();
    SNSButton* sns = MakeSNS(SNSType::Facebook);
    EXPECT_TRUE(ui::UIGrey::IsGrey(*sns->GetComponent<engine::Image>()));
    ClickButton(scene.input, scene.test, sns->GetComponent<engine::Button>());
    scene.test.StepFrames(3);
    for (const std::string& call : DesktopHost::Instance().calls()) EXPECT_NE(call, "connectSNS");
}

TEST_F(ServiceButtonsTest, ServiceButtonsFollowTheirSwitches) {
    struct Case {
        NetBtnType type;
        bool shown;  // with no layer saying otherwise
    };
    std::vector<NetControlBtn*> buttons;
    for (const Case c : {Case{NetBtnType::Feedback, true}, Case{NetBtnType::CDKey, false}, Case{NetBtnType::SNS, false}}) {
        auto* button = engine::SceneObject::Create("Service")->AddComponent<NetControlBtn>();
        // btnType is set after AddComponent but before the first frame, which is early enough for
        // the button to follow the right switch.
        button->btnType = c.type;
        buttons.push_back(button);
        scene.test.StepFrames(1);
        EXPECT_EQ(button->sceneObject()->activeSelf(), c.shown);
    }
    const std::size_t listeners = client->Config->OnChange.size();
    client->Config->UpdateThirdConfig(foundation::json::JObject::Parse(R"({"SupportCDKey":true,"SupportFeedback":false})"));
    EXPECT_FALSE(buttons[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(buttons[1]->sceneObject()->activeSelf());
    // The update leaves out SupportFeedback, so only the CDKey button, shown a moment ago, has a
    // reason to change.
    client->Config->UpdateThirdConfig(foundation::json::JObject::Parse(R"({"SupportCDKey":false})"));
    EXPECT_FALSE(buttons[1]->sceneObject()->activeSelf());

    engine::Destroy(buttons[1]->sceneObject());
    // Destruction takes effect with the frame, so the listeners are counted after it.
    scene.test.StepFrames(1);
    EXPECT_EQ(client->Config->OnChange.size(), listeners - 1);  // its subscription went with it
}
