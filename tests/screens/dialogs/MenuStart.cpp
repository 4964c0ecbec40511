/*
 * Brings a test from an empty engine to the main menu and then into a run. StartToMainMenu has to
 * come first, since it registers the scenes and templates that are later loaded by name; EnterRun
 * then goes through the loading behaviour.
 */
#include "tests/screens/dialogs/MenuStart.h"

#include "client/Client.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/security/EncryptedPrefs.h"
#include "game/core/LoadingBehaviour.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/PlayScene.h"
#include "game/run/Utils.h"
#include "screens/dialogs/DialogTemplates.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/ModMenu.h"
#include "ui/widgets/TimeUtil.h"

namespace menu_start {

bool StartToMainMenu(testing_support::TestEngine& test) {
    screens::RegisterMenuScenes();
    screens::RegisterDialogTemplates();
    Game::RegisterGameScene();
    // A player past the first play who has signed in today: nothing opens over the main menu.
    engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);
    // A last sign-in stamped with the current time counts as signed in today, which keeps the
    // sign-in dialog closed.
    foundation::EncryptedPrefs::SetLong(std::string(Game::Utils::LastSignTime), ui::TimeUtil::Timestamp());
    if (!engine::SceneManager::LoadSceneAsync("Menu")) return false;
    // The menu singleton is tested for null before its pages, because this condition is also
    // polled while start-up is still going on.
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
    // The result of the wait is not looked at: if the manager never appears, the last line returns
    // null, so callers must check for it.
    test.StepUntil([] { return Game::GameManager::Ins() != nullptr; });
    test.StepFrames(1);
    return Game::GameManager::Ins();
}

}  // namespace menu_start
