#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/AwardItem.h"
#include "screens/dialogs/BackKeyDialog.h"

// The result of a numbered level, won or lost. A win unlocks the next level when this was the
// highest open one, keeps the level's best stars and pops the won stars in; the won stars feed the
// star reward bar. A loss earns no stars whatever the run reached. Next level (after a win), try
// again (after a loss), home, or a video for diamonds; every button waits for the bar. The back key
// goes home.
class LevelOverDialog final : public BackKeyDialog {
public:
    engine::Ref<engine::Image> sliderFg;
    engine::Ref<engine::Text> LevelText;
    std::vector<engine::Ref<AwardItem>> awardItems;
    std::array<int, 3> AwardScores{4, 10, 16};
    std::array<int, 3> AwardAmount{5, 10, 20};
    int currentIndex = -1;
    bool isTweenFinish = false;
    engine::Ref<engine::SceneObject> winText;
    engine::Ref<engine::SceneObject> failText;
    engine::Ref<engine::SceneObject> NextLevelBtn;
    engine::Ref<engine::SceneObject> replayBtn;
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    int level = 0;
    bool isWin = false;

    // Overlays "UI/AlphaBG", "UI/LevelOverDialog" and "UI/TopPanelNoFit" with the three values.
    static void Show(bool isWin, int level, int getStars);

    // Binds the buttons named "NextBtn", "AgainBtn", "HomeBtn" and "VideoBtn".
    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;

    void SetUIStatesByWin(bool win);
    void LevelOverState(std::string_view key) const;

    // "level won: mode=Level level=12 stars=2" or "run over: mode=Level level=12 stars=0", also
    // logged when shown.
    [[nodiscard]] const std::string& ResultLine() const { return resultLine_; }

    void OnNextBtnClick();
    void OnAaginBtnClick();
    void OnNothinksClick();
    void OnWatchVideoBtnClick();

private:
    void OnBackKey() override { OnNothinksClick(); }
    engine::Routine GetStarTween(int stars);
    engine::Routine UpSliderAndSendReward(int stars);

    std::string resultLine_;
};
