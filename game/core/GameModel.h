#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/base/Singleton.h"
#include "game/core/GameType.h"
#include "game/core/LevelResult.h"

// The run model: survives scene loads and tells the play scene which run to play (mode and level
// number); carries the run's cups and score. The first instance is kept; any later one (a reload of
// the start scene) destroys its own object at once.
class GameModel final : public foundation::Singleton<GameModel> {
public:
    void Awake() override;

    [[nodiscard]] ::GameType GameType() const { return _gameType; }
    void SetGameType(::GameType type) { _gameType = type; }
    [[nodiscard]] std::int32_t ChallengeLevel() const { return _challengeLevel; }
    void SetChallengeLevel(std::int32_t level) { _challengeLevel = level; }
    [[nodiscard]] std::int32_t Cups() const { return _cups; }
    // Stores the cups and raises EventGameCupsChanged with them.
    void SetCups(std::int32_t cups);
    [[nodiscard]] std::int32_t Score() const { return _score; }
    void SetScore(std::int32_t score) { _score = score; }

    // Zero cups and score, without an event.
    void ClearData();
    // Zero cups and score, and the next level number, without an event.
    void LoadNextLevel();

    // Reads the level file of the run: in Hundred a level number drawn from 401 to 439 becomes
    // ChallengeLevel first. A missing or unreadable file is logged and gives the reason instead.
    [[nodiscard]] LevelResult LoadLevelFromLocal();
    [[nodiscard]] static LevelResult ProcessGameDataFromString(std::string_view mapText);

private:
    std::int32_t _cups = 0;
    std::int32_t _score = 0;
    std::int32_t _challengeLevel = 0;
    ::GameType _gameType = ::GameType::Level;
};
