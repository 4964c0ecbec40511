#include "tests/screens/dialogs/MenuStart.h"

#include "client/Client.h"
#include "engine/core/SceneManager.h"
#include "game/core/LoadingBehaviour.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/PlayScene.h"
#include "screens/dialogs/DialogTemplates.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/ModMenu.h"

namespace menu_start {

bool StartToMainMenu(testing_support::TestEngine& test) {
    screens::RegisterMenuScenes();
    screens::RegisterDialogTemplates();
    Game::RegisterGameScene();
    if (!engine::SceneManager::LoadSceneAsync("Menu")) return false;
    return test.StepUntil([] { return Client::IsInited() && ModMenu::Ins() && !ModMenu::Ins()->IsEmpty(); });
}

Game::GameManager* EnterRun(testing_support::TestEngine& test) {
    LoadingBehaviour* loading = LoadingBehaviour::Ins();
    if (!loading) return nullptr;
    loading->LoadingScene(
        "Game",
        [] {
            if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
        },
        nullptr);
    test.StepUntil([] { return Game::GameManager::Ins() != nullptr; });
    test.StepFrames(1);
    return Game::GameManager::Ins();
}

}  // namespace menu_start
