/*
 * Builds the own-advert dialogs and their dimming layer in code. Each builder makes a root without
 * a parent, fills it and returns its scene object. The two dialog builders also add the dialog
 * component and store the child widgets in its fields, where the component's own methods find
 * them. Click listeners are not set here but in each dialog's Awake.
 */
#include "client/ownads/OwnAdTemplates.h"

#include "client/ownads/QRCodeDialog.h"
#include "client/ownads/TrevokAdDialog.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::RectTransform;
using namespace screen_kit;

engine::SceneObject* BuildAlphaBackgroundTemplate() {
    // Anchors from (0, 0) to (1, 1) with zero offsets stretch the layer over its whole parent.
    RectTransform* root = Rect(nullptr, "AlphaBG", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(root, {0, 0, 0, 0.6f});
    return root->sceneObject();
}

engine::SceneObject* BuildTrevokAdDialogTemplate() {
    RectTransform* root = Box(nullptr, "TrevokAdDialog", {0, 0}, {960, 1300});
    Fill(root, kPanel);
    // Added before the children, so that their references can go straight into its fields. The
    // dialog tests those fields for null, so a widget left out here is skipped at run time without
    // an error.
    auto* dialog = root->sceneObject()->AddComponent<TrevokAdDialog>();
    dialog->img = MakePicture(root, "Picture", {0, 220}, {880, 660});
    dialog->QRCode = MakePicture(root, "QRCode", {-220, -330}, {320, 320});
    // Install and View share one position and size. OnUIShowArgs activates them by ADType, so that
    // the two texts do not show on top of each other.
    RectTransform* install = Box(root, "Install", {190, -260}, {460, 80});
    Label(install, "扫码安装 Scan to install", 38, kInk);
    dialog->goInstall = install->sceneObject();
    RectTransform* view = Box(root, "View", {190, -260}, {460, 80});
    Label(view, "扫码查看 Scan to view", 38, kInk);
    dialog->goView = view->sceneObject();
    dialog->btnReward = MakeButton(root, "BtnReward", "领取奖励 Reward", {190, -400}, {400, 110}, kAccent);
    dialog->btnBack = MakeButton(root, "BtnBack", "X", {420, 590}, {90, 90}, kPlain);
    return root->sceneObject();
}

engine::SceneObject* BuildQRCodeDialogTemplate() {
    RectTransform* root = Box(nullptr, "QRCodeDialog", {0, 0}, {760, 900});
    Fill(root, kPanel);
    auto* dialog = root->sceneObject()->AddComponent<QRCodeDialog>();
    dialog->imgQRCode = MakePicture(root, "QRCode", {0, 60}, {600, 600});
    dialog->btnClose = MakeButton(root, "BtnClose", "关闭 Close", {0, -340}, {360, 110}, kPlain);
    return root->sceneObject();
}
