/*
 * Runs the own-advert dialog from opening to reward. Show puts it on the menu layer with the
 * caller's callback as show argument, and OnUIShowArgs takes the current advert from the ads
 * module and fills the widgets. The reward button sends the advert's request, and a granted reward
 * closes the dialog before the callback runs. Work that finishes later holds a Ref to the dialog
 * and tests it first, since the dialog may be gone by then.
 */
#include "client/ownads/TrevokAdDialog.h"

#include <utility>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/ownads/TrevokAdInfo.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/CommonTip.h"

namespace {

AdsModule* Ads() {
    Client* client = Client::Ins();
    return client ? client->Ads : nullptr;
}

}  // namespace

void TrevokAdDialog::Show(OnReward onReward) {
    AdsModule* ads = Ads();
    // Without an advert nothing opens and onReward is not called, so a caller must not wait for
    // it.
    if (!ads || !ads->TrevokAdInfo()) return;
    ui::UIModBase* layer = screen_kit::MenuLayer();
    if (!layer) {
        engine::Debug::LogError("TrevokAdDialog: there is no menu layer to open the advert on");
        return;
    }
    layer->Overlay({"UI/AlphaBGBlock", ITEM_NAME}, {std::move(onReward)});
}

void TrevokAdDialog::Awake() {
    engine::Ref<TrevokAdDialog> self = this;
    if (btnBack) btnBack->AddClickListener([self] {
            if (self) self->OnCloseClick();
        });
    if (btnReward) btnReward->AddClickListener([self] {
            if (self) self->GetReward();
        });
}

void TrevokAdDialog::ReceiveShowArgs(const ui::ShowArgs& args) {
    ui::CallShowArgs(*this, &TrevokAdDialog::OnUIShowArgs, args);
}

void TrevokAdDialog::OnUIShowArgs(OnReward reward) {
    onReward = std::move(reward);
    AdsModule* ads = Ads();
    // The shared pointer keeps this advert alive for the dialog even if the module moves on to
    // another one.
    info = ads ? ads->TrevokAdInfo() : nullptr;
    if (!info) return;
    engine::Ref<TrevokAdDialog> self = this;
    // The callback runs at once for a loaded or cached picture, otherwise after the download. It
    // also runs after a failed download, when the textures can still be null.
    info->LoadADTextureAysnc([self] {
        if (!self || !self->info) return;
        if (self->img) self->img->SetTexture(self->info->ADTexture);
        if (self->QRCode) self->QRCode->SetTexture(self->info->QRCodeTexture);
    });
    if (goInstall) goInstall->SetActive(info->ADType == TrevokAdType::Install);
    if (goView) goView->SetActive(info->ADType == TrevokAdType::View);
    // Hidden on each showing, because an earlier one may have left the button visible; ShowBackBtn
    // brings it back after kBackButtonDelay.
    if (btnBack) btnBack->sceneObject()->SetActive(false);
    Invoke([self] {
        if (self) self->ShowBackBtn();
    }, kBackButtonDelay);
}

void TrevokAdDialog::OnUIClose() {
    if (AdsModule* ads = Ads()) ads->CloseTrevokAd();
}

void TrevokAdDialog::ShowBackBtn() {
    if (btnBack) btnBack->sceneObject()->SetActive(true);
}

void TrevokAdDialog::GetReward() {
    if (!info) return;
    // A repeated claim ends in a tip: no request is sent and onReward does not run.
    if (info->IsRewarded) {
        ui::CommonTip::Show("奖励已经领取过啦");
        return;
    }
    engine::Ref<TrevokAdDialog> self = this;
    info->GetReward([self](bool result) {
        // Copied out before BackOnMenu, which may destroy the dialog and its onReward member. On a
        // false result the dialog stays open, and the callback still hears of it.
        OnReward callback = self ? self->onReward : nullptr;
        if (result && self) screen_kit::BackOnMenu();
        if (callback) callback(result);
    });
}

void TrevokAdDialog::OnCloseClick() { screen_kit::BackOnMenu(); }
