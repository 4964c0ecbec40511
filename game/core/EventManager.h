#pragma once

#include "client/ClientEvent.h"

// The game's named application events. Created in this order, so their ids follow each other.
// Arguments, in order (boxed in EventArgs):
class EventManager {
public:
    EventManager() = delete;

    static ClientEvent EventPlayerDiamondChanged;  // diamond total (int)[, fly-in start (engine::Vector3)]
    static ClientEvent EventPlayerCoinChanged;     // coin total (int)
    static ClientEvent EventGameCupsChanged;       // cups of the run (int)
    static ClientEvent EventGameBallLaunched;      // a volley starts (true) or a recall / turn end (false)
    static ClientEvent EventGameHammerUsed;        // hammer mode is on (bool)
    static ClientEvent
        EventGameScoreChanged;  // score (int), score / third threshold (float), star index -1..2 (int)
    static ClientEvent EventGameHundredScoreChanged;  // score (int), Hundred levels begun (int)
    static ClientEvent EventThemeChanged;             // the theme is dark (bool)
    static ClientEvent EventBallSpeedChanged;         // the balls were sped up (bool)
};
