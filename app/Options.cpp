/*
 * Turns the command line into an Options value and supplies the help text and the default data
 * folder. ParseOptions starts from the defaults, lets each argument overwrite its field, and
 * applies the rules that join several options only after the last argument is read. Failures are
 * returned as an empty optional with the reason in error; nothing is printed here.
 */
#include "app/Options.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/NumberText.h"
#include "game/core/Constants.h"

namespace app {
namespace {

// The match is exact and case-sensitive: "Level" gives a mode, "level" gives none, which the
// caller reports as an error.
std::optional<::GameType> ParseMode(std::string_view text) {
    if (text == "Classic") return ::GameType::Classic;
    if (text == "Gravity") return ::GameType::Gravity;
    if (text == "Level") return ::GameType::Level;
    if (text == "Hundred") return ::GameType::Hundred;
    return std::nullopt;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // An XDG_DATA_HOME that is set but empty counts as unset. With /data in it, the result is
    // /data/brickfield.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brickfield";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder is relative to the working directory:
    // ./.local/share/brickfield.
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brickfield";
}

// This text and the branches of ParseOptions are separate lists, so a new or changed option has to
// be edited in both.
const char* UsageText() {
    return "usage: brickfield [options]\n"
           "  --headless        no window and no sound; a fixed clock, as fast as it can\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    the data folder (default $XDG_DATA_HOME/brickfield or ~/.local/share/brickfield)\n"
           "  --seed N          seed of the game's random generator\n"
           "  --scene NAME      development: start in this scene instead of \"Menu\"\n"
           "  --mode MODE       development: the run's mode, Classic, Gravity, Level or Hundred\n"
           "  --level N         development: the run's level number, 1 to 439\n"
           "  --screenshot FILE write the last frame to FILE as PNG (with --frames N)\n"
           "  --input-script FILE  replay the timed pointer and key events of FILE\n"
           "  --autoplay        development: a scripted player plays one run (in \"Game\" unless --scene\n"
           "                    names another) and the program ends, printing the run's result line\n"
           "  --profile         development: print the average time of each phase of a frame at exit\n"
           "  --dev-panels      development: open the developer panels (cipher tests, frame counter)\n"
           "  --focus           development: focus navigation on; arrows, Return and Escape drive the screens\n"
           "  --help            this text\n";
}

// Reads left to right, starting after the program name, and stops at the first bad argument. A
// repeated option keeps its last value: "--seed 1 --seed 2" gives 2. --help only sets a flag, so a
// bad argument next to it is still an error.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    options.dataDir = DefaultDataDir();
    bool sceneGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the following argument as the value of arg and moves i onto it, so the loop does
        // not read it again as an option. The text is not inspected: after "--scene --focus" the
        // scene is "--focus" and focus stays off. The view points into argv and stays valid while
        // parsing.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--profile") {
            options.profile = true;
        } else if (arg == "--dev-panels") {
            options.devPanels = true;
        } else if (arg == "--focus") {
            options.focus = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) return std::nullopt;
            // Zero passes and differs from leaving the option out: it asks for no frames at all,
            // while an empty frames means no limit.
            if (!engine::number_text::ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(text)) return std::nullopt;
            if (!engine::number_text::ParseNumber(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--data-dir needs a folder, not an empty path";
                return std::nullopt;
            }
            options.dataDir = std::filesystem::path(text);
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            options.screenshot = std::filesystem::path(text);
        } else if (arg == "--input-script") {
            if (!value(text)) return std::nullopt;
            options.inputScript = std::filesystem::path(text);
        } else if (arg == "--scene") {
            if (!value(text)) return std::nullopt;
            options.scene = std::string(text);
            // Remembered apart from the value, because "--scene Menu" leaves the same string as
            // the default and must still win over the scene --autoplay would choose.
            sceneGiven = true;
        } else if (arg == "--mode") {
            if (!value(text)) return std::nullopt;
            options.mode = ParseMode(text);
            // ParseMode's empty result has already overwritten options.mode, which does no harm
            // since the whole parse fails here.
            if (!options.mode) {
                error = "--mode needs Classic, Gravity, Level or Hundred, not \"" + std::string(text) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--level") {
            int level = 0;
            if (!value(text)) return std::nullopt;
            // The upper bound is exclusive: a level equal to Hundred_Level is refused, as are zero
            // and negative numbers. The range in the message is written out by hand and has to
            // follow that constant.
            if (!engine::number_text::ParseNumber(text, level) || level < 1 || level >= Game::Constants::Hundred_Level) {
                error = "--level needs a level number from 1 to 439, not \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            options.level = level;
        } else {
            error = "unknown option \"" + std::string(arg) + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the options does not matter: "--autoplay --mode
    // Level --level 5" and "--level 5 --mode Level --autoplay" give the same result.
    if (options.autoplay) {
        // Only an explicit Level mode demands a number; with another mode, or with none given, the
        // level may stay empty.
        if (options.mode == ::GameType::Level && !options.level) {
            error = "--autoplay of a Level run needs --level N";
            return std::nullopt;
        }
        if (!sceneGiven) options.scene = "Game";
    }
    return options;
}

}  // namespace app
