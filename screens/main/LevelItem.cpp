/*
 * Draws one level cell from the stored progress and starts its level on a click. UpdateCell sets
 * levelIndex, which LevelCellClick reads later; both compare it with the unlocked level
 * themselves, so a click does not rely on what was last drawn.
 */
#include "screens/main/LevelItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "screens/main/LevelColors.h"
#include "screens/menu/ModMenu.h"

void LevelItem::Awake() {
    if (auto* button = sceneObject()->GetComponent<engine::Button>()) {
        const engine::Ref<LevelItem> self(this);
        button->AddClickListener([self] {
            if (self) self->LevelCellClick();
        });
    }
}

// The grid may hand one cell to different levels in turn, so what one level switches on, the next
// must be able to switch off. With level 12 unlocked, level 15 is locked and special: it gets
// specialNoPassBg, the slate colour and Diamond, but no number.
void LevelItem::UpdateCell(int data) {
    levelIndex = data;
    const bool locked = Game::Utils::GetUnLockLevel() < levelIndex;
    const bool special = levelIndex % 5 == 0;
    if (lockObj) lockObj->SetActive(locked);
    if (StarsObj) StarsObj->SetActive(!locked);
    if (bgImg) {
        bgImg->SetSprite(locked ? (special ? specialNoPassBg : noPassBg) : (special ? specialPassBg : passBg));
        bgImg->SetColor(screens::LevelTileColor(levelIndex, locked));
    }
    if (numberText) {
        numberText->sceneObject()->SetActive(!locked);
        numberText->SetText(std::to_string(levelIndex));
    }
    if (!locked) {
        const int stars = Game::Utils::GetLevelStars(levelIndex);
        for (int i = 0; i < static_cast<int>(getStars.size()); ++i)
            if (getStars[i]) getStars[i]->SetActive(i < stars);
    }
    if (Diamond) Diamond->SetActive(special);
}

void LevelItem::LevelCellClick() {
    if (Game::Utils::GetUnLockLevel() < levelIndex) return;
    GameModel* model = GameModel::Ins();
    LoadingBehaviour* loading = LoadingBehaviour::Ins();
    if (!model || !loading) return;
    model->SetGameType(GameType::Level);
    model->SetChallengeLevel(levelIndex);
    ModMenu* menu = ModMenu::Ins();
    // More than one group on the top page means something is overlaid on it; without this test
    // Back would also be called when no guide is open.
    const bool guideOpen = menu && !menu->Pages.empty() && menu->Pages.back().Groups.size() > 1;
    if (!Game::ClientCalls::IsPassFirstPlayer() && guideOpen) menu->Back(true);  // the first guide
    loading->LoadingScene(
        "Game",
        [] {
            if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
        },
        nullptr);
}
