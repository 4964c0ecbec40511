#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/account/OrlentUIType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/json/JObject.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Button;
class InputField;
class RawImage;
class Text;
class Toggle;
}  // namespace engine

// The account screen "UI/Orlent": log-in, registration, password reset, real-name binding and
// about, one overlay on the menu layer. What the player types is checked before anything is
// sent; the login result goes to whoever opened the screen, once per visit.
//
//   OrlentUI::Show(config.TrevokAppID, onLogin, OrlentUIType::Login, nullptr);
class OrlentUI final : public ui::UIBehaviour {
public:
    using LoginCallback = std::function<void(const foundation::json::JObjectPtr& result)>;
    using ShownCallback = std::function<void(OrlentUI* screen)>;

    static constexpr const char* ITEM_NAME = "UI/Orlent";

    OrlentUI() = default;
    OrlentUI(const OrlentUI& other) = default;

    static void Show(const std::string& trevokAppID, LoginCallback onLogin, OrlentUIType type, ShownCallback onCallBack);

    void Awake() override;
    void ReceiveShowArgs(const ui::ShowArgs& args) override;
    void OnUIShowArgs(std::string trevokAppID, LoginCallback onLogin, OrlentUIType type, ShownCallback callback);
    // Calls the login callback with none when it has not been called, and forgets the
    // identity-card number.
    void OnUIClose() override;

    void SetData();
    void ShowUI(OrlentUIType type);
    void ShowLogin() { ShowUI(OrlentUIType::Login); }
    void ShowRegister();
    void ShowFindPassword();
    void DoLogin();
    void DoRegister();
    void DoQuickLogin();
    void DoBindCard();
    void DoFindPassword();
    void DoFeedBack();
    void DoTerms();
    void DoPrivacy();
    void DoClose();
    void ReqCallback(const foundation::json::JObjectPtr& data);
    void HideFeedBackBtn();

    LoginCallback OnLogin;

    engine::Ref<engine::SceneObject> goLogin, goRegister, goFindPassword, goBindCard;
    engine::Ref<engine::SceneObject> goFindPasswordButton, goArgeementTip, goAbout, goFeedBackBtn;
    engine::Ref<engine::InputField> inpLoginUserName, inpLoginPassword;
    engine::Ref<engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    engine::Ref<engine::InputField> inpCardName, inpCardID;
    engine::Ref<engine::RawImage> imgQRCode;
    engine::Ref<engine::Text> txtTip, txtVersion;
    engine::Ref<engine::Toggle> togLoginCheck, togRegiserCheck;
    std::vector<engine::Ref<engine::SceneObject>> goCNs, goENs;

    // The buttons, wired to the handlers when the screen is made.
    engine::Ref<engine::Button> btnLogin, btnToRegister, btnQuickLogin, btnFindPassword, btnRegister, btnBackToLogin,
        btnBindCard, btnResetBack, btnTerms, btnPrivacy, btnFeedBack, btnClose;

    std::string username;
    std::string password;
    foundation::json::JObjectPtr loginData;
    OrlentUIType uiType = OrlentUIType::Login;

private:
    void Wire(const engine::Ref<engine::Button>& button, void (OrlentUI::*handler)());
    void CallOnLogin(const foundation::json::JObjectPtr& result);
    // The answer of a request sent from this screen; once the screen is gone it only hides the
    // busy indicator.
    [[nodiscard]] LoginCallback Answer();
    // True when the log-in page's agreement is ticked; otherwise says so in a toast.
    bool LoginConsent();
};
