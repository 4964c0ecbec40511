/*
 * Builds the account screen's object tree in code and stores the controls in the fields of the
 * OrlentUI component, through which that class fills, shows and wires them. The root dims what
 * lies below and carries the component; a panel on it holds five overlapping pages, of which
 * OrlentUI shows one at a time, and the controls shared by them. OrlentUI tests these fields
 * before use, so a control left out here is skipped there without an error.
 */
#include "client/account/OrlentUITemplate.h"

#include <string>

#include "client/account/OrlentUI.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using namespace screen_kit;

constexpr Vector2 kInputSize{760, 110};
// Paired buttons stand at x -190 and 190, 380 apart, so a width of 360 leaves a gap of 20 between
// them.
constexpr Vector2 kButtonSize{360, 110};

// A page: a full-panel rectangle, inactive until shown.
RectTransform* Page(RectTransform* panel, const char* name) {
    // The anchors run from {0, 0} to {1, 1} with no offsets, so a page is as large as the panel
    // and positions on it match positions on the panel.
    return Rect(panel, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// A caption in Chinese and its English twin, each shown in its languages.
void Caption(OrlentUI& screen, RectTransform* parent, const std::string& zh, const std::string& en, Vector2 at,
             int size) {
    // Both captions take the same place, and SetData turns on one list and turns off the other.
    // Text added to neither list would show in both languages.
    RectTransform* chinese = Box(parent, "Caption zh", at, {800, 80});
    Label(chinese, zh, size, kInk);
    screen.goCNs.push_back(chinese->sceneObject());
    RectTransform* english = Box(parent, "Caption en", at, {800, 80});
    Label(english, en, size, kInk);
    screen.goENs.push_back(english->sceneObject());
}

void BuildLogin(OrlentUI& screen, RectTransform* panel) {
    RectTransform* page = Page(panel, "Login");
    screen.goLogin = page->sceneObject();
    Caption(screen, page, "账号登录", "Log in", {0, 470}, 60);
    screen.inpLoginUserName = MakeInput(page, "UserName", "用户名 / User name", {0, 300}, kInputSize, false);
    screen.inpLoginPassword = MakeInput(page, "Password", "密码 / Password", {0, 160}, kInputSize, true);
    screen.togLoginCheck = MakeToggle(page, "Agree", "同意用户协议和隐私政策 / I agree", {0, 40});
    screen.btnLogin = MakeButton(page, "BtnLogin", "登录 Log in", {-190, -100}, kButtonSize, kAccent);
    screen.btnToRegister = MakeButton(page, "BtnToRegister", "注册 Register", {190, -100}, kButtonSize, kPlain);
    screen.btnQuickLogin = MakeButton(page, "BtnQuickLogin", "游客登录 Visitor", {-190, -240}, kButtonSize, kPlain);
    screen.btnFindPassword =
        MakeButton(page, "BtnFindPassword", "忘记密码 Reset", {190, -240}, kButtonSize, kPlain);
    // The same object as the button's, kept separately so that SetData can hide the button where
    // password reset is not offered.
    screen.goFindPasswordButton = screen.btnFindPassword->sceneObject();
}

void BuildRegister(OrlentUI& screen, RectTransform* panel) {
    RectTransform* page = Page(panel, "Register");
    screen.goRegister = page->sceneObject();
    Caption(screen, page, "注册账号", "Register", {0, 470}, 60);
    screen.inpRegisterUserName = MakeInput(page, "UserName", "用户名 6-16位 / User name", {0, 320}, kInputSize, false);
    screen.inpRegisterPassword = MakeInput(page, "Password", "密码 6-16位 / Password", {0, 190}, kInputSize, true);
    screen.inpRegisterCheck = MakeInput(page, "Check", "再次输入密码 / Repeat", {0, 60}, kInputSize, true);
    // A toggle separate from the log-in page's; ShowUI sets both from the one stored agreement.
    screen.togRegiserCheck = MakeToggle(page, "Agree", "同意用户协议和隐私政策 / I agree", {0, -50});
    RectTransform* tip = Box(page, "AgreementTip", {0, -120}, {800, 60});
    Label(tip, "注册即表示同意用户协议 / Registering accepts the terms", 30, kMuted);
    // Kept apart from the page because ShowRegister switches this line by build type.
    screen.goArgeementTip = tip->sceneObject();
    screen.btnRegister = MakeButton(page, "BtnRegister", "注册 Register", {-190, -240}, kButtonSize, kAccent);
    // Object names such as "BtnBack" and "UserName" repeat across pages, so a search by name has
    // to start from the page; the fields tell the controls apart.
    screen.btnBackToLogin = MakeButton(page, "BtnBack", "返回 Back", {190, -240}, kButtonSize, kPlain);
}

void BuildFindPassword(OrlentUI& screen, RectTransform* panel) {
    RectTransform* page = Page(panel, "FindPassword");
    screen.goFindPassword = page->sceneObject();
    Caption(screen, page, "扫码重置密码", "Scan to reset the password", {0, 470}, 56);
    // Gets its texture from ShowFindPassword.
    screen.imgQRCode = MakePicture(page, "QRCode", {0, 120}, {480, 480});
    screen.btnResetBack = MakeButton(page, "BtnBack", "返回 Back", {0, -240}, kButtonSize, kPlain);
}

void BuildBindCard(OrlentUI& screen, RectTransform* panel) {
    RectTransform* page = Page(panel, "BindCard");
    screen.goBindCard = page->sceneObject();
    Caption(screen, page, "实名认证", "Real-name check", {0, 470}, 60);
    screen.inpCardName = MakeInput(page, "CardName", "姓名 / Name", {0, 280}, kInputSize, false);
    screen.inpCardID = MakeInput(page, "CardID", "身份证号 / ID number", {0, 140}, kInputSize, false);
    // This page has no way back to the log-in page. The panel's close button leaves it, and
    // DoClose then delivers the log-in already made.
    screen.btnBindCard = MakeButton(page, "BtnBindCard", "提交 Submit", {0, -60}, kButtonSize, kAccent);
}

void BuildAbout(OrlentUI& screen, RectTransform* panel) {
    RectTransform* page = Page(panel, "About");
    screen.goAbout = page->sceneObject();
    Caption(screen, page, "关于", "About", {0, 470}, 60);
    RectTransform* version = Box(page, "Version", {0, 220}, {800, 200});
    screen.txtVersion = Label(version, "", 40, kMuted);
    // SetData writes a <size=25> tag into this text; without rich text the tag would appear as
    // plain characters.
    screen.txtVersion->SetSupportRichText(true);
    screen.btnFeedBack = MakeButton(page, "BtnFeedBack", "反馈 Feedback", {0, -20}, kButtonSize, kPlain);
    screen.goFeedBackBtn = screen.btnFeedBack->sceneObject();
}

}  // namespace

engine::SceneObject* BuildOrlentUITemplate() {
    RectTransform* root = Rect(nullptr, "Orlent", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(root, {0, 0, 0, 0.55f});  // dims and blocks what lies below
    // Added before the pages because their builders write into it.
    auto* screen = root->sceneObject()->AddComponent<OrlentUI>();
    RectTransform* panel = Box(root, "Panel", {0, 0}, {920, 1240});
    Fill(panel, kPanel);
    BuildLogin(*screen, panel);
    BuildRegister(*screen, panel);
    BuildFindPassword(*screen, panel);
    BuildBindCard(*screen, panel);
    BuildAbout(*screen, panel);

    RectTransform* tip = Box(panel, "Tip", {0, -420}, {860, 90});
    // Empty until SetData writes the text; the line is visible in TV mode only.
    screen->txtTip = Label(tip, "", 30, kMuted);
    // Children of the panel and not of a page, so these buttons stay visible whichever page is
    // active.
    screen->btnTerms = MakeButton(panel, "BtnTerms", "用户协议 Terms", {-190, -540}, {340, 90}, kPlain);
    screen->btnPrivacy = MakeButton(panel, "BtnPrivacy", "隐私政策 Privacy", {190, -540}, {340, 90}, kPlain);
    screen->btnClose = MakeButton(panel, "BtnClose", "X", {400, 560}, {90, 90}, kPlain);
    return root->sceneObject();
}
