#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "game/core/GameModel.h"
#include "game/core/GameType.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/PlayScene.h"
#include "game/playfield/PlayfieldTemplates.h"
#include "tests/support/TextTables.h"

namespace playfield_test {

// A screen of `aspect` (width ÷ height) to the nearest pixel, 1600 pixels high.
inline void SetScreenAspect(float aspect) {
    engine::Screen::SetOutput(static_cast<int>(aspect * 1600.0f + 0.5f), 1600, 96);
}

// The run model of a run of `mode`, as the menus leave it before the play scene loads.
inline void SetRunMode(GameType mode) {
    engine::SceneObject::Create("GameModel")->AddComponent<GameModel>()->SetGameType(mode);
}

// The play scene of `mode` built on a screen of `aspect`.
inline Game::GameManager* BuildPlayfield(GameType mode, float aspect,
                                         const Game::GameManagerSettings& adjust = {}) {
    SetScreenAspect(aspect);
    SetRunMode(mode);
    testing_support::TextTables::Load(framework::localization::LanguageEnum::en);
    Game::RegisterGameScene();
    return Game::BuildGameScene(adjust);
}

}  // namespace playfield_test
