/*
 * Turns each dialog request into a text line, then hands it to the matching callback if one is
 * set. Note stores and logs the line, and for result dialogs also keeps it as the last result,
 * which AutoPlayer polls to learn that a run has ended. The record and the result are shared by
 * the whole program and stay until Reset.
 */
#include "game/run/RunDialogs.h"

#include "engine/core/Debug.h"
#include "foundation/json/NumberText.h"

namespace Game {
namespace {

std::vector<std::string>& Record() {
    static std::vector<std::string> calls;
    return calls;
}

std::optional<std::string>& LastResult() {
    static std::optional<std::string> result;
    return result;
}

std::string Decimal(int value) { return foundation::json::number_text::IntegerText(value); }

// Runs before the dialog callback in every Show method, so a callback that reads Calls or Result
// already finds its own line there.
void Note(const std::string& line, bool isResult) {
    Record().push_back(line);
    if (isResult) LastResult() = line;
    engine::Debug::Log(line);
}

}  // namespace

void RunDialogs::ShowClassicOver(int turns) {
    Note("run over: mode=Classic turn=" + Decimal(turns), true);
    if (ClassicOverDialog) ClassicOverDialog(turns);
}

void RunDialogs::ShowGravityOver(int turns) {
    Note("run over: mode=Gravity turn=" + Decimal(turns), true);
    if (GravityOverDialog) GravityOverDialog(turns);
}

void RunDialogs::ShowHundredOver(int score) {
    Note("run over: mode=Hundred score=" + Decimal(score), true);
    if (HundredOverDialog) HundredOverDialog(score);
}

// A win on level 5 with 3 stars gives "level won: mode=Level level=5 stars=3"; a loss begins with
// "run over".
void RunDialogs::ShowLevelOver(bool win, int level, int stars) {
    Note(std::string(win ? "level won" : "run over") + ": mode=Level level=" + Decimal(level) +
             " stars=" + Decimal(stars),
         true);
    if (LevelOverDialog) LevelOverDialog(win, level, stars);
}

// With a dialog set, continuing the run is left to that dialog through the two actions. Without
// one, `over` runs before this method returns.
void RunDialogs::ShowRevival(const Action& revival, const Action& over) {
    Note("revival offered", false);
    if (RevivalDialog) {
        RevivalDialog(revival, over);
        return;
    }
    if (over) over();
}

void RunDialogs::ShowPause() {
    Note("pause dialog", false);
    if (PauseDialog) PauseDialog();
}

void RunDialogs::ShowExplain() {
    Note("rules dialog", false);
    if (ExplainDialog) ExplainDialog();
}

void RunDialogs::ShowBeginnerGuide2() {
    Note("beginner guide 2", false);
    if (BeginnerGuide2Dialog) BeginnerGuide2Dialog();
}

const std::vector<std::string>& RunDialogs::Calls() { return Record(); }

const std::optional<std::string>& RunDialogs::Result() { return LastResult(); }

void RunDialogs::Reset() {
    ClassicOverDialog = nullptr;
    GravityOverDialog = nullptr;
    HundredOverDialog = nullptr;
    LevelOverDialog = nullptr;
    RevivalDialog = nullptr;
    PauseDialog = nullptr;
    ExplainDialog = nullptr;
    BeginnerGuide2Dialog = nullptr;
    Record().clear();
    LastResult().reset();
}

}  // namespace Game
