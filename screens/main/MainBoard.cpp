/*
 * Runs the main menu page: the mode buttons, the level grid and the shop, settings and sign-in
 * buttons. Awake binds the clicks, OnUIShow reads the unlocked level afresh for the grey state and
 * the grid, and pause and resume drive the background. The three mode clicks meet in StartMode,
 * which stores the game type in GameModel before it loads the play scene.
 */
#include "screens/main/MainBoard.h"

#include <string>

#include "client/analytics/StatEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/core/Constants.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "screens/guide/BeginnerGuid1Dialog.h"
#include "screens/main/LevelItem.h"
#include "screens/main/LevelList.h"
#include "screens/main/MainBGManager.h"
#include "screens/menu/ModMenu.h"
#include "screens/settings/SettingDialog.h"
#include "screens/shop/ShopBoard.h"
#include "screens/signin/DailySignDialog.h"
#include "ui/effects/UIGrey.h"
#include "ui/widgets/CommonTip.h"

namespace {

using Game::Constants;

// The member pointer lets one helper bind all six buttons. The listener tests its Ref to the board
// before the call, and an unset image or one without a Button is left unbound.
void OnClick(engine::Image* image, MainBoard& board, void (MainBoard::*action)()) {
    if (!image) return;
    auto* button = image->sceneObject()->GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<MainBoard> self(&board);
    button->AddClickListener([self, action] {
        if (self) (self.Get()->*action)();
    });
}

void Grey(engine::Image* image, bool grey) {
    if (image) ui::UIGrey::SetGreyMaterail(*image, grey);
}

}  // namespace

void MainBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) return;
    menu->Cover({"UI/MainBoard", "UI/TopPanel"}, false, {});
}

void MainBoard::Awake() {
    OnClick(ClassicButton.Get(), *this, &MainBoard::OnClassicGameClick);
    OnClick(HundredButton.Get(), *this, &MainBoard::OnHundredBtnClick);
    OnClick(GravityButton.Get(), *this, &MainBoard::OnGravityBtnClick);
    OnClick(ShopButton.Get(), *this, &MainBoard::OnShopBtnClick);
    OnClick(SettingButton.Get(), *this, &MainBoard::OnSettingClick);
    OnClick(SignButton.Get(), *this, &MainBoard::OnSignClick);
}

void MainBoard::OnUIShow(const ui::ShowArgs&) {
    const int unlocked = Game::Utils::GetUnLockLevel();
    ui::UIGrey::Init();
    // The listeners stay bound on a grey button, so StartMode repeats this comparison and answers
    // with a tip.
    Grey(ClassicButton.Get(), unlocked < Constants::ClassicModleUnlock);
    Grey(HundredButton.Get(), unlocked < Constants::HundredModleUnlock);
    Grey(GravityButton.Get(), unlocked < Constants::GravityModleUnlock);

    levels_ = screens::BuildLevelList();
    if (engine::RecyclingGridView* grid = scroller.Get()) {
        const engine::Ref<MainBoard> self(this);
        // levels_ is filled before the grid is given its count, and the filler reads it through
        // self; a board that is gone or an index out of range leaves the cell untouched.
        grid->SetFillCell([self](engine::SceneObject& cell, int index) {
            if (!self || index < 0 || index >= static_cast<int>(self->levels_.size())) return;
            if (auto* item = cell.GetComponent<LevelItem>()) item->UpdateCell(self->levels_[index]);
        });
        grid->SetDataCount(static_cast<int>(levels_.size()));
        // Cells run down from the highest level, so the index falls as the level rises. With 400
        // levels, level 3 is cell 397 exactly; level 6 is cell 390 while this gives 394, but both
        // lie in the same row of five.
        grid->ScrollTo(Constants::Max_Level - unlocked, 0);
        // Until the first play is passed the list cannot be scrolled, which keeps level 1 in place
        // under the guide that points at it.
        if (auto* scroll = grid->sceneObject()->GetComponent<engine::ScrollRect>())
            scroll->SetEnabled(Game::ClientCalls::IsPassFirstPlayer());
    }
    if (!Game::ClientCalls::IsPassFirstPlayer()) BeginnerGuid1Dialog::Show();
}

void MainBoard::OnUIPause(bool cover) {
    // A pause without cover leaves the decoration bright, and OnUIResume makes the matching test.
    if (cover)
        if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardCover();
}

void MainBoard::OnUIResume(bool fromCover) {
    if (fromCover)
        if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardResume();
}

void MainBoard::OnClassicGameClick() { StartMode(GameType::Classic, Constants::ClassicModleUnlock, "经典模式按钮"); }

void MainBoard::OnHundredBtnClick() { StartMode(GameType::Hundred, Constants::HundredModleUnlock, "百球模式按钮"); }

void MainBoard::OnGravityBtnClick() { StartMode(GameType::Gravity, Constants::GravityModleUnlock, "重力模式按钮"); }

void MainBoard::OnShopBtnClick() {
    StatEvent::主界面.Trigger({{"商店按钮", 1}});
    ShopBoard::Show();
}

void MainBoard::OnSettingClick() {
    StatEvent::主界面.Trigger({{"设置按钮", 1}});
    SettingDialog::Show();
}

void MainBoard::OnSignClick() {
    StatEvent::主界面.Trigger({{"签到按钮", 1}});
    DailySignDialog::Show();
}

void MainBoard::StartMode(::GameType type, int unlockLevel, std::string_view key) {
    if (Game::Utils::GetUnLockLevel() < unlockLevel) {
        // The tip gets one less than the threshold: with a threshold of 21, a player at 20 is
        // refused and the text receives 20.
        ui::CommonTip::Show(framework::localization::LocalizedUtil::T(framework::localization::LString::UNLOCK,
                                                                      {unlockLevel - 1}));
        return;
    }
    GameModel* model = GameModel::Ins();
    LoadingBehaviour* loading = LoadingBehaviour::Ins();
    if (!model || !loading) return;
    model->SetGameType(type);
    // Placed after the guards, so a refused click, or one without a model or loader, sends no
    // event.
    StatEvent::主界面.Trigger({{std::string(key), 1}});
    loading->LoadingScene(
        "Game",
        [] {
            if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
        },
        nullptr);
}
