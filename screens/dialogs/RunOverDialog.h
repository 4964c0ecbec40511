#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/AwardItem.h"
#include "screens/dialogs/BackKeyDialog.h"

class StatEvent;

// What tells the end-of-run dialogs of Classic, Gravity and Hundred apart.
struct RunOverRules {
    std::string_view path;  // the screen template
    int (*getBest)();
    void (*setBest)(int score);
    int (*getTotal)();
    void (*addTotal)(int score);
    int upScore;  // the bar's span
    std::array<int, 3> awardScores;
    const StatEvent* event;
    std::string_view rewardText;  // the reward's event key and diamond source
    std::string_view resultLine;  // the result line before the score: "run over: mode=Classic turn="
};

// The result dialog at the end of a Classic, Gravity or Hundred run: the score and the best score
// stored before it, the new best saved, and the reward bar of the mode's running total moved by the
// score, paying the thresholds it reaches. Another run, home, or a video for diamonds; every button
// waits for the bar. The back key goes home.
class RunOverDialog : public BackKeyDialog {
public:
    engine::Ref<engine::Image> sliderFg;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> bestScoreText;
    std::vector<engine::Ref<AwardItem>> awardItems;
    std::array<int, 3> AwardScores{};
    std::array<int, 3> AwardAmount{5, 10, 20};
    int currentIndex = -1;
    bool isTweenFinish = false;

    // Binds the buttons named "AgainBtn", "HomeBtn" and "VideoBtn".
    void Awake() override;
    // The first argument is the score.
    void OnUIShow(const ui::ShowArgs& args) override;

    void OnAaginBtnClick();
    void OnNothinksClick();
    void OnWatchVideoBtnClick();

    // "run over: mode=Classic turn=12" (Hundred: "score="), also logged when shown.
    [[nodiscard]] const std::string& ResultLine() const { return resultLine_; }

protected:
    explicit RunOverDialog(const RunOverRules& rules) : AwardScores(rules.awardScores), rules_(&rules) {}
    RunOverDialog(const RunOverDialog& other) = default;

    void OnBackKey() override { OnNothinksClick(); }

private:
    engine::Routine UpSliderAndSendReward(int score);

    const RunOverRules* rules_;
    std::string resultLine_;
};

class ClassicOverDialog final : public RunOverDialog {
public:
    static const RunOverRules Rules;
    // Overlays "UI/AlphaBG", "UI/ClassicOverDialog" and "UI/TopPanelNoFit" with the turn count.
    static void Show(int score);
    ClassicOverDialog() : RunOverDialog(Rules) {}
};

class GravityOverDialog final : public RunOverDialog {
public:
    static const RunOverRules Rules;
    static void Show(int score);
    GravityOverDialog() : RunOverDialog(Rules) {}
};

class HundredOverDialog final : public RunOverDialog {
public:
    static const RunOverRules Rules;
    static void Show(int score);
    HundredOverDialog() : RunOverDialog(Rules) {}
};
