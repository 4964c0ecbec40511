#pragma once

namespace screens {

// Registers "UI/PauseDialog", "UI/RevivalDialog", "UI/ExplainDialog", "UI/ClassicOverDialog",
// "UI/GravityOverDialog", "UI/HundredOverDialog" and "UI/LevelOverDialog"; their dimming
// backdrop "UI/AlphaBG" comes with the menu scenes.
void RegisterDialogTemplates();

}  // namespace screens
