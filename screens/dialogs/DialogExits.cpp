/*
 * Leads from a dialog to another scene by handing the loader two callbacks, the back step and the
 * work for the new scene. Replay and Home share LeaveTo and clear the run model in the second
 * callback; NextLevel calls the loader itself because its model change belongs in the first.
 */
#include "screens/dialogs/DialogExits.h"

#include <utility>

#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "screens/main/MainBoard.h"
#include "screens/menu/ModMenu.h"

namespace screens::dialog_exits {

void Back() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

void LeaveTo(const std::string& scene, std::function<void()> after) {
    LoadingBehaviour* loading = LoadingBehaviour::Ins();
    if (!loading) {
        // Without a loader the dialog still closes, but `after` doesn't run, so the model isn't
        // cleared and no menu is shown.
        Back();
        return;
    }
    loading->LoadingScene(scene, Back, std::move(after));
}

void NextLevel() {
    LoadingBehaviour* loading = LoadingBehaviour::Ins();
    if (!loading) return;
    loading->LoadingScene(
        "Game",
        [] {
            Back();
            if (GameModel* model = GameModel::Ins()) model->LoadNextLevel();
        },
        nullptr);
}

void Replay(std::function<void()> after) {
    LeaveTo("Game", [after = std::move(after)] {
        if (GameModel* model = GameModel::Ins()) model->ClearData();
        if (after) after();
    });
}

void Home(std::function<void()> beforeMenu, std::function<void()> afterMenu) {
    LeaveTo("Temp", [beforeMenu = std::move(beforeMenu), afterMenu = std::move(afterMenu)] {
        if (GameModel* model = GameModel::Ins()) model->ClearData();
        if (beforeMenu) beforeMenu();
        MainBoard::Show();
        if (afterMenu) afterMenu();
    });
}

}  // namespace screens::dialog_exits
