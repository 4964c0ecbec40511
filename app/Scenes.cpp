/*
 * Registers the menu and play scenes and prepares what a start outside "Menu" lacks. The text
 * tables are loaded before the registration, and the run model is set up after it.
 */
#include "app/Scenes.h"

#include "engine/core/SceneObject.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "game/core/GameModel.h"
#include "game/playfield/PlayScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/StartLanguage.h"

namespace app {
namespace {

void SetUpDevelopmentRun(const Options& options) {
    // Either option alone is enough to need the model; with neither, none is created.
    if (!options.mode && !options.level) return;
    GameModel* model = GameModel::Ins();
    if (!model) model = engine::SceneObject::Create("GameModel")->AddComponent<GameModel>();
    if (options.mode) model->SetGameType(*options.mode);
    if (options.level) model->SetChallengeLevel(*options.level);
}

// A development scene starts without the menu layer's start-up: the text tables are loaded here
// in the language it would choose.
void LoadTextTables() {
    using framework::localization::LanguageEnum;
    using framework::localization::Localization;
    using framework::localization::LString;
    // A language that is already set is kept. This comes before the loads so that the tables are
    // read with a language chosen.
    if (Localization::Language() == LanguageEnum::unkonwn) Localization::Init(screens::StartLanguage());
    LString::Load_TrevokText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
}

}  // namespace

void RegisterScenes(const Options& options) {
    if (options.scene != "Menu") LoadTextTables();
    screens::RegisterMenuScenes();
    Game::RegisterGameScene();
    SetUpDevelopmentRun(options);
}

}  // namespace app
