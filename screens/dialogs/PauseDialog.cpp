/*
 * Runs the pause dialog: it holds the game's clock while shown, reports which button was pressed
 * and leaves through the shared dialog exits. OnUIShow takes the time hold, and both ways out,
 * closing and destruction, release it. The sound button changes the audio players directly, and
 * Refresh then reads the volume back, so the dialog keeps no sound flag of its own.
 */
#include "screens/dialogs/PauseDialog.h"

#include <string>

#include "client/ads/AdsModule.h"
#include "client/analytics/StatEvent.h"
#include "game/core/GameModel.h"
#include "game/run/Utils.h"
#include "screens/dialogs/DialogExits.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/menu/ModMenu.h"
#include "ui/audio/AudioManager.h"

namespace {

// A channel's volume: 0 when it plays, else 1.
void Flip(ui::AudioPlayer* channel) {
    // A partial volume is not remembered: 0.4 goes to 0, and the next flip gives 1.
    if (channel) channel->SetVol(channel->Vol() > 0 ? 0 : 1);
}

}  // namespace

void PauseDialog::Show() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/PauseDialog"}, {});
}

void PauseDialog::Awake() {
    using screens::dialog_parts::BindClick;
    BindClick(*this, "dialogBG/ContinueBtn", &PauseDialog::OnContinueGameClick);
    BindClick(*this, "dialogBG/RestartBtn", &PauseDialog::OnReStartGameClick);
    BindClick(*this, "dialogBG/HomeBtn", &PauseDialog::OnBackHomeClick);
    BindClick(*this, "dialogBG/SoundBtn", &PauseDialog::OnSoundClick);
}

void PauseDialog::OnUIShow(const ui::ShowArgs&) {
    hold_.Take();
    Refresh();
}

void PauseDialog::OnUIClose() { hold_.Release(); }

// Covers a dialog that is destroyed without having been closed, which would otherwise leave the
// clock held.
void PauseDialog::OnDestroy() { hold_.Release(); }

void PauseDialog::Refresh() {
    const ui::AudioManager* audio = ui::AudioManager::Ins();
    // A missing audio manager or effects player counts as not silent, so the off mark stays
    // hidden.
    const bool silent = audio && audio->SfxPlayer && audio->SfxPlayer->Vol() <= 0;
    if (soundOffObj) soundOffObj->SetActive(silent);
}

void PauseDialog::PauseStateEvent(std::string_view key) {
    const GameModel* model = GameModel::Ins();
    if (!model) return;
    // Stays null for a mode without a case below, and then nothing is recorded.
    const StatEvent* event = nullptr;
    switch (model->GameType()) {
        case ::GameType::Classic: event = &StatEvent::经典关卡界面暂停界面; break;
        case ::GameType::Level: event = &StatEvent::普通关卡界面暂停界面; break;
        case ::GameType::Hundred: event = &StatEvent::百球关卡界面暂停界面; break;
        case ::GameType::Gravity: event = &StatEvent::重力模式界面暂停界面; break;
    }
    if (event) event->Trigger({{std::string(key), 1}});
}

void PauseDialog::OnContinueGameClick() {
    PauseStateEvent("返回游戏");
    screens::dialog_exits::Back();
}

void PauseDialog::OnReStartGameClick() {
    PauseStateEvent("重新开始");
    screens::dialog_exits::Replay([] { Game::Utils::ShowInter(AdsModule::InterAD_Restart); });
}

void PauseDialog::OnBackHomeClick() {
    // The record and the ad are handed to Home as callbacks, not run here.
    screens::dialog_exits::Home([] { PauseStateEvent("回到主界面"); },
                                [] { Game::Utils::ShowInter(AdsModule::InterAD_BackToMain); });
}

void PauseDialog::OnSoundClick() {
    if (ui::AudioManager* audio = ui::AudioManager::Ins()) {
        Flip(audio->SfxPlayer.Get());
        Flip(audio->MusicPlayer.Get());
    }
    // Has to come after the flips, because it reads the effects volume they have just set.
    Refresh();
}
