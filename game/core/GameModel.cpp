#include "game/core/GameModel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "client/analytics/StatEvent.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/LevelFileParser.h"

void GameModel::Awake() {
    GameModel* existing = Ins();
    if (existing && existing != this) {
        engine::Destroy(sceneObject());
        return;
    }
    Singleton::Awake();
    engine::DontDestroyOnLoad(sceneObject());
}

void GameModel::SetCups(std::int32_t cups) {
    _cups = cups;
    EventManager::EventGameCupsChanged.Trigger({cups});
}

void GameModel::ClearData() {
    _cups = 0;
    _score = 0;
}

void GameModel::LoadNextLevel() {
    ClearData();
    ++_challengeLevel;
}

LevelResult GameModel::LoadLevelFromLocal() {
    if (_gameType == ::GameType::Hundred)
        _challengeLevel =
            engine::Random::Range(Game::Constants::Max_Level + 1, Game::Constants::Hundred_Level);
    const std::string number = foundation::json::number_text::IntegerText(_challengeLevel);
    const auto asset = engine::Resources::LoadText("Levels/" + number, engine::file_limits::LevelFile);
    StatEvent::每一关卡.Trigger({{number + "进入", 1}});
    if (!asset) {
        engine::Debug::Log("Level " + number + "  Not Find");
        return LevelResult::Failure("Level " + number + " not found");
    }
    LevelResult result = ProcessGameDataFromString(asset->text);
    if (!result) {
        engine::Debug::LogError("Level " + number + ": " + result.reason());
        return LevelResult::Failure("Level " + number + ": " + result.reason());
    }
    return result;
}

LevelResult GameModel::ProcessGameDataFromString(std::string_view mapText) {
    return ParseLevelText(mapText);
}
