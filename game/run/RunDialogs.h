#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The static show calls of the end-of-run, level result and in-run dialogs, as the game core
// opens them. Until a dialog is set here its call is recorded and one line is logged
// ("run over: mode=Classic turn=12"); the revival offer without a dialog gives up at once.
struct RunDialogs {
    using Action = std::function<void()>;

    static inline std::function<void(int turns)> ClassicOverDialog;
    static inline std::function<void(int turns)> GravityOverDialog;
    static inline std::function<void(int score)> HundredOverDialog;
    static inline std::function<void(bool win, int level, int stars)> LevelOverDialog;
    static inline std::function<void(Action revival, Action over)> RevivalDialog;
    static inline std::function<void()> PauseDialog;
    static inline std::function<void()> ExplainDialog;
    static inline std::function<void()> BeginnerGuide2Dialog;

    static void ShowClassicOver(int turns);
    static void ShowGravityOver(int turns);
    static void ShowHundredOver(int score);
    static void ShowLevelOver(bool win, int level, int stars);
    static void ShowRevival(const Action& revival, const Action& over);
    static void ShowPause();
    static void ShowExplain();
    static void ShowBeginnerGuide2();

    // Every call so far, one line each, in order.
    [[nodiscard]] static const std::vector<std::string>& Calls();
    // The line of the last result dialog (run over or level over), none before the run ended.
    [[nodiscard]] static const std::optional<std::string>& Result();

    // Drops the dialogs and the record (a new run of the program or a test's clean-up).
    static void Reset();
};

}  // namespace Game
