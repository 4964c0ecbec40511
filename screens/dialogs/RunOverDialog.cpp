/*
 * Shows the result of an endless run and pays rewards from a total that grows over many runs. One
 * implementation serves three modes; their storage functions, thresholds, texts and events come
 * from a Rules table. OnUIShow draws the bar at the old total and starts a routine that adds the
 * score, moves the bar and then pays the thresholds crossed. The buttons ignore clicks until
 * `isTweenFinish` is set at the end of that payout.
 */
#include "screens/dialogs/RunOverDialog.h"

#include <any>

#include "client/analytics/StatEvent.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "foundation/json/NumberText.h"
#include "game/core/Constants.h"
#include "game/run/Utils.h"
#include "screens/dialogs/DialogExits.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/dialogs/RewardBar.h"
#include "screens/menu/ModMenu.h"

using Game::Constants;
using Game::Utils;

// Entries are matched to the members of RunOverRules by position, so their order matters: the
// getters and setters for best and total look alike and could be swapped unnoticed.
const RunOverRules ClassicOverDialog::Rules{
    "UI/ClassicOverDialog", Utils::GetBestScore,      Utils::SetBestScore,   Utils::GetClassicTotalScore,
    Utils::SetClassicTotalScore, Constants::ClassicUpScore, {200, 300, 400}, &StatEvent::经典关卡失败界面,
    "经典模式钻石奖励", "run over: mode=Classic turn="};
const RunOverRules GravityOverDialog::Rules{
    "UI/GravityOverDialog", Utils::GetBestGravityScore, Utils::SetBestGravityScore, Utils::GetGravityTotalScore,
    Utils::SetGravityTotalScore, Constants::GravityUpScore, {200, 300, 400}, &StatEvent::重力模式失败界面,
    "重力模式钻石奖励", "run over: mode=Gravity turn="};
const RunOverRules HundredOverDialog::Rules{
    "UI/HundredOverDialog", Utils::GetBestHundredScore, Utils::SetBestHundredScore, Utils::GetHundredcTotalScore,
    Utils::SetHundredTotalScore, Constants::HundredUpScore, {100000, 150000, 200000}, &StatEvent::百球关卡失败界面,
    "百球模式钻石奖励", "run over: mode=Hundred score="};

namespace {

constexpr float kBarWait = 0.5f;     // seconds before the bar moves
constexpr float kBarSeconds = 0.5f;  // the bar's move

// The score travels as an int in the argument list and must stay one, because OnUIShow casts it
// back to exactly int.
void ShowOver(const RunOverRules& rules, int score) {
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", std::string(rules.path), "UI/TopPanelNoFit"}, {score});
}

}  // namespace

void ClassicOverDialog::Show(int score) { ShowOver(Rules, score); }
void GravityOverDialog::Show(int score) { ShowOver(Rules, score); }
void HundredOverDialog::Show(int score) { ShowOver(Rules, score); }

void RunOverDialog::Awake() {
    using screens::dialog_parts::BindClick;
    BindClick(*this, "dialogBG/AgainBtn", &RunOverDialog::OnAaginBtnClick);
    BindClick(*this, "dialogBG/HomeBtn", &RunOverDialog::OnNothinksClick);
    BindClick(*this, "dialogBG/VideoBtn", &RunOverDialog::OnWatchVideoBtnClick);
}

void RunOverDialog::OnUIShow(const ui::ShowArgs& args) {
    BackKeyDialog::OnUIShow(args);
    isTweenFinish = false;
    const int score = args.empty() ? 0 : std::any_cast<int>(args[0]);
    resultLine_ = std::string(rules_->resultLine) + foundation::json::number_text::IntegerText(score);
    engine::Debug::Log(resultLine_);
    // Read before the new record is stored, so the label shows the best from before this run: with
    // a best of 300 and a score of 320 it says 300 while 320 is saved.
    const int best = rules_->getBest();
    if (scoreText) scoreText->SetText(foundation::json::number_text::IntegerText(score));
    if (bestScoreText) bestScoreText->SetText(foundation::json::number_text::IntegerText(best));
    if (score > best) rules_->setBest(score);
    const RewardBar bar{sliderFg.Get(), awardItems, AwardScores, AwardAmount, rules_->upScore};
    // Uses the total without this run's score. The index returned marks rewards that earlier runs
    // already reached, and PayCrossed skips them.
    currentIndex = bar.Open(rules_->getTotal());
    StartRoutine(UpSliderAndSendReward(score));
}

engine::Routine RunOverDialog::UpSliderAndSendReward(int score) {
    co_await engine::WaitSeconds{kBarWait};
    // Computed before the score is stored; reading the total afterwards and adding the score would
    // count it twice.
    const int total = rules_->getTotal() + score;
    // Takes the run's score alone, not the new sum.
    rules_->addTotal(score);
    // The tween may finish after the dialog is gone; the reference lets the callback notice that
    // and stop.
    const engine::Ref<RunOverDialog> self(this);
    auto finish = [self, total] {
        if (!self) return;
        RunOverDialog& dialog = *self.Get();
        // Built anew inside the callback because RewardBar keeps references to the dialog's lists,
        // which are valid only while the dialog exists.
        const RewardBar bar{dialog.sliderFg.Get(), dialog.awardItems, dialog.AwardScores, dialog.AwardAmount,
                            dialog.rules_->upScore};
        const RunOverRules& rules = *dialog.rules_;
        // With thresholds 200, 300, 400, an old total of 180 and a score of 150, the total is 330
        // and the index -1, so the first two rewards are paid, each with its own event.
        bar.PayCrossed(total, dialog.currentIndex, [&rules](int amount) {
            rules.event->Trigger({{std::string(rules.rewardText), amount}});
            Utils::DiamondStatistics("获得", rules.rewardText, amount);
        });
        // Set last, so leaving through a button is possible only after the payout.
        dialog.isTweenFinish = true;
    };
    // Without a bar image there is nothing to animate, so the rewards are paid at once and the
    // buttons still open.
    if (!sliderFg) {
        finish();
        co_return;
    }
    const RewardBar bar{sliderFg.Get(), awardItems, AwardScores, AwardAmount, rules_->upScore};
    engine::Tween::Fill(*sliderFg, bar.FillOf(total), kBarSeconds)->SetTarget(sliderFg.Get()).OnComplete(finish);
}

void RunOverDialog::OnAaginBtnClick() {
    if (!isTweenFinish) return;
    rules_->event->Trigger({{"重开", 1}});
    screens::dialog_exits::Replay();
}

void RunOverDialog::OnNothinksClick() {
    if (!isTweenFinish) return;
    rules_->event->Trigger({{"回主界面", 1}});
    screens::dialog_exits::Home();
}

void RunOverDialog::OnWatchVideoBtnClick() {
    if (!isTweenFinish) return;
    rules_->event->Trigger({{"看广告加钻石", 1}});
    Utils::DiamondStatistics("获得", "关卡结算界面看广告", Constants::VideoGetDiamond);
    // The callback captures nothing, so the diamonds don't depend on this dialog still being open
    // when the video ends.
    Utils::ShowVideo([] { Utils::AddDiamond(Constants::VideoGetDiamond, engine::Vector3::Zero()); });
}
