#pragma once

#include <functional>
#include <string>

// The ways out of a dialog into another scene: one back step on the menu layer closes the
// dialog's group before the load, and `after` runs once the scene has loaded.
namespace screens::dialog_exits {

void LeaveTo(const std::string& scene, std::function<void()> after);
// "Game" with the run model on the next level, chosen right after the back step.
void NextLevel();
// "Game" again with a fresh run model, then `after`.
void Replay(std::function<void()> after = {});
// "Temp" with a fresh run model, then `beforeMenu`, the main menu and `afterMenu`.
void Home(std::function<void()> beforeMenu = {}, std::function<void()> afterMenu = {});
// One back step on the menu layer (nothing without one).
void Back();

}  // namespace screens::dialog_exits
