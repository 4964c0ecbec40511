/*
 * Shows the sign-in series and carries out today's sign-in, plain or doubled by a video. OnUIShow
 * reads DailySign, paints the day cells and remembers today's cell and amount. Both buttons lead
 * to SignClick, which stores the sign-in and credits the diamonds. A null _today means there is
 * nothing left to sign.
 */
#include "screens/signin/DailySignDialog.h"

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/analytics/StatEvent.h"
#include "client/iap/IAPModule.h"
#include "client/screenkit/ScreenKit.h"
#include "engine/core/Debug.h"
#include "game/run/Utils.h"
#include "screens/signin/DailySign.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/TimeUtil.h"

namespace {

AdsModule* Ads() {
    Client* client = Client::Ins();
    return client ? client->Ads : nullptr;
}

}  // namespace

void DailySignDialog::Show() {
    Client* client = Client::Ins();
    if (!client || !client->IAP || !client->IAP->isPassFirstPlayer) return;
    if (ui::UIModBase* layer = screen_kit::MenuLayer()) layer->Overlay({"UI/AlphaBG", kPath}, {});
    else engine::Debug::LogError("DailySignDialog: there is no menu layer to open the dialog on");
}

void DailySignDialog::Awake() {
    const engine::Ref<DailySignDialog> self = this;
    if (signBtn) signBtn->AddClickListener([self] {
        if (DailySignDialog* dialog = self.Get()) dialog->SignClick(true);
    });
    if (adBtn) adBtn->AddClickListener([self] {
        if (DailySignDialog* dialog = self.Get()) dialog->AdClick();
    });
}

void DailySignDialog::OnUIShow(const ui::ShowArgs& args) {
    ui::SingleUiBehaviour<DailySignDialog>::OnUIShow(args);
    DailySign* sign = DailySign::Ins();
    if (!sign) {
        engine::Debug::LogError("DailySignDialog: there is no sign-in series");
        SetButtons(false);
        return;
    }
    // This has to come before the count is read: a series finished yesterday still stands at 7,
    // which would tick every cell and leave none for today.
    sign->CheckSign();
    DailyStatus status = sign->Status();
    // The reset does not touch the sign-in time, so status stays Break, which counts as signable
    // below.
    if (status == DailyStatus::Break) sign->SetDayNum(0);
    SetButtons(status != DailyStatus::AlreadyGet);
    _dayNum = sign->DayNum();
    _today = nullptr;
    _todayAmount = 0;
    for (int d = 1; d <= static_cast<int>(days.size()); ++d) {
        SignItem* item = days[d - 1].Get();
        if (!item) continue;
        const int amount = sign->GetReward(d);
        item->SetOrigin();
        item->SetAmount(amount);
        // With _dayNum at 3, cells 1 to 3 are ticked and cell 4 becomes today's; if today is
        // already signed, _today stays null.
        if (d - 1 < _dayNum) {
            item->SetTick();
        } else if (status != DailyStatus::AlreadyGet && d == _dayNum + 1) {
            _today = item;
            _todayAmount = amount;
            item->SetToday(true);
        }
    }
    if (AdsModule* ads = Ads()) ads->ShowBanner("", nullptr, nullptr);
}

void DailySignDialog::OnUIClose() {
    ui::SingleUiBehaviour<DailySignDialog>::OnUIClose();
    if (AdsModule* ads = Ads()) ads->HideBanner();
}

void DailySignDialog::SetButtons(bool show) {
    if (buttons) buttons->SetActive(show);
    if (tip) tip->SetActive(!show);
}

void DailySignDialog::SignClick(bool stat) {
    DailySign* sign = DailySign::Ins();
    if (!sign || !sign->CanSign() || !_today) return;
    SetButtons(false);
    _today->SetToday(false);
    _today->SetTick();
    _today = nullptr;
    // This also counts the day, so the count is not raised here, and CanSign is false from now on.
    sign->SetLastSignTime(ui::TimeUtil::Timestamp());
    Game::Utils::AddDiamond(_todayAmount, engine::Vector3{});
    if (stat) StatEvent::签到界面.Trigger({{"正常签到", 1}});
}

// The video may end after the dialog has closed: then nothing is signed.
void DailySignDialog::AdClick() {
    const engine::Ref<DailySignDialog> self = this;
    Game::Utils::ShowVideo([self] {
        DailySignDialog* dialog = self.Get();
        // A plain sign-in made before the video ends has cleared _today, so the video then pays
        // nothing more.
        if (!dialog || dialog != DailySignDialog::Ins() || !dialog->_today) return;
        dialog->_todayAmount *= 2;
        dialog->SignClick(false);
    });
    // Sent for the tap itself, whether or not the video is watched to its end.
    StatEvent::签到界面.Trigger({{"视频双倍", 1}});
}
