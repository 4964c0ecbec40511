#include "app/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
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

}  // namespace

void RegisterScenes(const Options& options) {
    // The start scene; the menu layer fills it once it exists.
    engine::SceneManager::Register("Menu", [] {});
    Game::RegisterGameScene();
    SetUpDevelopmentRun(options);
}

}  // namespace app
