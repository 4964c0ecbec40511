/*
 * Shows the result of a Level run, stores its progress and pays the rewards its stars have
 * reached. OnUIShow reads the arguments packed by Show, saves the unlock and the star record, then
 * starts two routines side by side, one popping the stars and one filling the bar. When the bar is
 * full to its new mark, the payout runs and isTweenFinish opens the buttons, which do nothing
 * before that. The exits then go through dialog_exits.
 */
#include "screens/dialogs/LevelOverDialog.h"

#include <any>
#include <string>

#include "client/ads/AdsModule.h"
#include "client/analytics/StatEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/core/Constants.h"
#include "game/run/Utils.h"
#include "screens/dialogs/DialogExits.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/dialogs/RewardBar.h"
#include "screens/menu/ModMenu.h"
#include "ui/widgets/CommonTip.h"

using Game::Constants;
using Game::Utils;

namespace {

constexpr float kWait = 0.5f;            // seconds before the stars and the bar move
constexpr float kBarSeconds = 0.5f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kStarGapSeconds = 0.3f;
constexpr float kStarPopScale = 1.2f;

std::string Decimal(int value) { return foundation::json::number_text::IntegerText(value); }

}  // namespace

void LevelOverDialog::Show(bool isWin, int level, int getStars) {
    if (ModMenu* menu = ModMenu::Ins())
        menu->Overlay({"UI/AlphaBG", "UI/LevelOverDialog", "UI/TopPanelNoFit"}, {isWin, level, getStars});
}

void LevelOverDialog::Awake() {
    using screens::dialog_parts::BindClick;
    BindClick(*this, "dialogBG/NextBtn", &LevelOverDialog::OnNextBtnClick);
    BindClick(*this, "dialogBG/AgainBtn", &LevelOverDialog::OnAaginBtnClick);
    BindClick(*this, "dialogBG/HomeBtn", &LevelOverDialog::OnNothinksClick);
    BindClick(*this, "dialogBG/VideoBtn", &LevelOverDialog::OnWatchVideoBtnClick);
}

void LevelOverDialog::OnUIShow(const ui::ShowArgs& args) {
    // The base class marks the dialog as on top here; without this call the back key would be
    // ignored.
    BackKeyDialog::OnUIShow(args);
    isTweenFinish = false;
    // Positions match the list in Show: result, level, stars. Missing entries count as a lost run,
    // level 0 and no stars.
    isWin = args.size() > 0 && std::any_cast<bool>(args[0]);
    level = args.size() > 1 ? std::any_cast<int>(args[1]) : 0;
    // A lost level earns nothing, whatever score the run had reached.
    const int stars = isWin && args.size() > 2 ? std::any_cast<int>(args[2]) : 0;
    resultLine_ = std::string(isWin ? "level won" : "run over") + ": mode=Level level=" + Decimal(level) +
                  " stars=" + Decimal(stars);
    engine::Debug::Log(resultLine_);
    if (LevelText) LevelText->SetText(Decimal(level));
    if (isWin) {
        // Only winning the newest unlocked level opens another: with 5 unlocked, winning 3 again
        // changes nothing, nor does winning the last level.
        if (level == Utils::GetUnLockLevel() && level < Constants::Max_Level) Utils::UpUnLockLevel();
        // Keeps the best result: a stored 3 survives a later win with 2.
        if (Utils::GetLevelStars(level) < stars) Utils::SetLevelStars(level, stars);
    }
    SetUIStatesByWin(isWin);
    StartRoutine(GetStarTween(stars));
    const RewardBar bar{sliderFg.Get(), awardItems, AwardScores, AwardAmount, Constants::LevelUpStars};
    // The bar opens on the stored total before this run's stars are handed over in the finish
    // callback, and the index returned tells PayCrossed where to begin.
    currentIndex = bar.Open(Utils::GetLevelTotalStar());
    StatEvent::每一关卡.Trigger({{Decimal(level) + (isWin ? "通关" : "失败"), 1}});
    StartRoutine(UpSliderAndSendReward(stars));
}

void LevelOverDialog::SetUIStatesByWin(bool win) {
    if (winText) winText->SetActive(win);
    if (NextLevelBtn) NextLevelBtn->SetActive(win);
    if (failText) failText->SetActive(!win);
    if (replayBtn) replayBtn->SetActive(!win);
}

// Chooses the event by the isWin member, so it relies on OnUIShow having set it.
void LevelOverDialog::LevelOverState(std::string_view key) const {
    (isWin ? StatEvent::普通关卡过关界面 : StatEvent::普通关卡失败界面).Trigger({{std::string(key), 1}});
}

// Hides the stars at once, then lights them one by one: three stars appear at about 0.5, 0.8 and
// 1.1 s. An unset star still uses up its gap, and the count is reported after the last one.
engine::Routine LevelOverDialog::GetStarTween(int stars) {
    for (const auto& star : Stars)
        if (star) star->SetActive(false);
    co_await engine::WaitSeconds{kWait};
    for (int i = 0; i < stars && i < static_cast<int>(Stars.size()); ++i) {
        if (engine::SceneObject* star = Stars[static_cast<std::size_t>(i)].Get()) {
            star->SetActive(true);
            engine::Tween::ScaleFrom(*star->transform(), {kStarPopScale, kStarPopScale, kStarPopScale}, kStarPopSeconds);
        }
        co_await engine::WaitSeconds{kStarGapSeconds};
    }
    if (stars >= 1) StatEvent::每一关卡获得星数.Trigger({{Decimal(level) + "关" + Decimal(stars) + "星", 1}});
}

engine::Routine LevelOverDialog::UpSliderAndSendReward(int stars) {
    co_await engine::WaitSeconds{kWait};
    const int total = Utils::GetLevelTotalStar() + stars;
    // The tween may complete after the dialog is gone, so the callback goes through a reference it
    // can test instead of a bare `this`.
    const engine::Ref<LevelOverDialog> self(this);
    auto finish = [self, total, stars] {
        if (!self) return;
        LevelOverDialog& dialog = *self.Get();
        Utils::SetLevelTotalStar(stars);
        const RewardBar bar{dialog.sliderFg.Get(), dialog.awardItems, dialog.AwardScores, dialog.AwardAmount,
                            Constants::LevelUpStars};
        bar.PayCrossed(total, dialog.currentIndex, [](int amount) {
            StatEvent::普通关卡过关界面.Trigger({{Decimal(amount) + "钻石奖励触发", 1}});
            Utils::DiamondStatistics("获得", "普通关卡钻石奖励", amount);
        });
        // Set last, so no button can leave the dialog before the payout above has run. With a
        // slider this comes after about 1 s, which can be before the third star pops.
        dialog.isTweenFinish = true;
    };
    // With no slider there is no tween to complete, so the payout is called directly; otherwise
    // the buttons would stay locked.
    if (!sliderFg) {
        finish();
        co_return;
    }
    const RewardBar bar{sliderFg.Get(), awardItems, AwardScores, AwardAmount, Constants::LevelUpStars};
    engine::Tween::Fill(*sliderFg, bar.FillOf(total), kBarSeconds)->OnComplete(finish);
}

void LevelOverDialog::OnNextBtnClick() {
    if (!isTweenFinish) return;
    // On the last level there is nothing to load, so a tip appears and the dialog stays open.
    if (level >= Constants::Max_Level) {
        ui::CommonTip::Show(framework::localization::LocalizedUtil::T(framework::localization::LString::LEVEL_UP_MAX));
        return;
    }
    Utils::ShowInter(AdsModule::InterAD_Continue);
    LevelOverState("下一关");
    screens::dialog_exits::NextLevel();
}

void LevelOverDialog::OnAaginBtnClick() {
    if (!isTweenFinish) return;
    LevelOverState("重开按钮");
    screens::dialog_exits::Replay();
}

void LevelOverDialog::OnNothinksClick() {
    if (!isTweenFinish) return;
    LevelOverState("回主页面");
    screens::dialog_exits::Home();
}

void LevelOverDialog::OnWatchVideoBtnClick() {
    if (!isTweenFinish) return;
    Utils::DiamondStatistics("获得", "关卡结算界面看广告", Constants::VideoGetDiamond);
    LevelOverState("看广告加钻石");
    // The diamonds are added only in the callback given to ShowVideo, while the statistics above
    // go out on the click. The callback captures nothing, so it doesn't depend on the dialog still
    // existing.
    Utils::ShowVideo([] { Utils::AddDiamond(Constants::VideoGetDiamond, engine::Vector3::Zero()); });
}
