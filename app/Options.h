#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/GameType.h"

namespace app {

// The program's command line.
struct Options {
    bool headless = false;             // null video and audio, fixed clock, as fast as it can
    std::optional<int> frames;         // stop after this many frames
    std::filesystem::path dataDir;     // the application's data folder
    std::optional<uint32_t> seed;      // seed of the game's random generator
    std::string scene = "Menu";        // development: the scene to start in
    std::filesystem::path screenshot;   // write the last frame here as PNG (empty: none)
    std::filesystem::path inputScript;  // replay this file's timed pointer and key events (empty: none)
    std::optional<::GameType> mode;    // development: the mode of the run the play scene plays
    std::optional<int> level;          // development: the level number of that run
    bool autoplay = false;             // a scripted player plays one run of the play scene, then the program ends
    bool profile = false;              // development: print the average time of each frame phase at exit
    bool devPanels = false;            // development: the developer panels (cipher tests, frame counter)
    bool focus = false;                // development: focus navigation on (arrows, OK and back drive the screens)
    bool help = false;
};

// Parses the arguments; on a bad argument returns none and sets `error` to a one-line reason.
[[nodiscard]] std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

// The default data folder: $XDG_DATA_HOME/brickfield, else ~/.local/share/brickfield.
[[nodiscard]] std::filesystem::path DefaultDataDir();

[[nodiscard]] const char* UsageText();

}  // namespace app
