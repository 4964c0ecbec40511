#include "game/core/EventManager.h"

// Definition order is creation order, which gives the ids.
ClientEvent EventManager::EventPlayerDiamondChanged;
ClientEvent EventManager::EventPlayerCoinChanged;
ClientEvent EventManager::EventGameCupsChanged;
ClientEvent EventManager::EventGameBallLaunched;
ClientEvent EventManager::EventGameHammerUsed;
ClientEvent EventManager::EventGameScoreChanged;
ClientEvent EventManager::EventGameHundredScoreChanged;
ClientEvent EventManager::EventThemeChanged;
ClientEvent EventManager::EventBallSpeedChanged;
