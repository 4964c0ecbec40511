#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/account/OrlentLogin.h"
#include "client/native/NativeModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/ownads/TrevokAds.h"
#include "client/screenkit/ClientScreens.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/security/EncryptedPrefs.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/AccountServicePeer.h"
#include "ui/stack/ModTip.h"
#include "ui/stack/UIMod.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/KeptWidgets.h"
#include "ui/widgets/MenuLayer.h"

namespace account_test {

// The menu layer of these tests.
class TestMenu final : public ui::UIMod<TestMenu> {
public:
    TestMenu() = default;
    TestMenu(const TestMenu& other) = default;
};

// A headless 540 × 960 UI scene with the tip layer, the busy indicator, a test menu layer with
// the client's screens, a client root started against the desktop host, and the account and
// advert services on a loopback TLS peer.
struct AccountFixture {
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    ui_test::UiScene scene;
    engine::RenderSystem render{*display};
    engine::TweenSystem tweens{scene.test.engine()};
    testing_support::AccountServicePeer peer;
    TestMenu* menu = nullptr;
    Client* client = nullptr;

    AccountFixture() {
        scene.test.engine().AddSystem(render);
        ui::RegisterWidgetTemplates();
        RegisterClientScreens();
        engine::RectTransform* tips =
            ui_test::AddRect(scene.root(), "ModTip", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        tips->sceneObject()->AddComponent<engine::Canvas>()->SetSortingOrder(500);
        tips->sceneObject()->AddComponent<ui::ModTip>();
        engine::RectTransform* layer =
            ui_test::AddRect(scene.root(), "ModMenu", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        menu = layer->sceneObject()->AddComponent<TestMenu>();
        ui::MenuLayer::Register(*menu);
        ui::KeptWidgets::Attach(*scene.root());
        DesktopHost::Instance().ClearScripts();
        NativeModule::ResetDeviceIdCache();
        OrlentLogin::ServiceURL = peer.BaseUrl();
        OrlentLogin::UserCenterURL = peer.BaseUrl();
        TrevokAds::BASE_URL = peer.BaseUrl();
        OrlentLogin::OpenID.clear();
        OrlentLogin::Token.clear();
        OrlentLogin::isBindCard = false;
    }
    ~AccountFixture() {
        DesktopHost::Instance().ClearScripts();
        NativeModule::ResetDeviceIdCache();
        scene.test.engine().RemoveSystem(render);
    }

    // Creates the client root and starts it; `config` is the host's start-up configuration.
    void StartClient(const std::string& config = "{}") {
        DesktopHost::Instance().Script("init", {.reply = R"({"Config":)" + config + "}"});
        client = Client::Create();
        client->Init(nullptr);
    }

    // Steps frames until done, with short real pauses for the loopback peer (at most 10 s).
    void StepUntil(const std::function<bool()>& done) { scene.test.StepUntil(done); }

    // The text of the toast shown last; empty when none was.
    [[nodiscard]] static std::string Toast() {
        ui::CommonTip* tip = ui::CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text() : std::string();
    }
    static void ClearToast() {
        if (ui::CommonTip* tip = ui::CommonTip::Ins(); tip && tip->Content) tip->Content->SetText("");
    }
};

}  // namespace account_test
