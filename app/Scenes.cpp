#include "app/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "game/core/GameModel.h"
#include "game/playfield/PlayScene.h"

namespace app {
namespace {

void SetUpDevelopmentRun(const Options& options) {
    if (!options.mode && !options.level) return;
    GameModel* model = GameModel::Ins();
    if (!model) model = engine::SceneObject::Create("GameModel")->AddComponent<GameModel>();
    if (options.mode) model->SetGameType(*options.mode);
    if (options.level) model->SetChallengeLevel(*options.level);
}

// The menu layer's start-up picks the language and loads the text tables; until it runs here the
// program does the same, with the device language (zh, zht or en, else en).
void StartUp() {
    using framework::localization::LanguageEnum;
    using framework::localization::Localization;
    using framework::localization::LString;
    if (Localization::Language() == LanguageEnum::unkonwn) {
        const LanguageEnum device = Localization::SystemLang();
        const bool shipped = device == LanguageEnum::zh || device == LanguageEnum::zht || device == LanguageEnum::en;
        Localization::Init(shipped ? device : LanguageEnum::en);
    }
    LString::Load_TrevokText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
}

}  // namespace

void RegisterScenes(const Options& options) {
    StartUp();
    // The start scene; the menu layer fills it once it exists.
    engine::SceneManager::Register("Menu", [] {});
    Game::RegisterGameScene();
    SetUpDevelopmentRun(options);
}

}  // namespace app
