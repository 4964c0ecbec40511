#pragma once

namespace screens {

// Registers the dialog templates: "UI/AlphaBG" (the dimming backdrop), "UI/PauseDialog",
// "UI/RevivalDialog", "UI/ExplainDialog", "UI/ClassicOverDialog", "UI/GravityOverDialog",
// "UI/HundredOverDialog" and "UI/LevelOverDialog".
void RegisterDialogTemplates();

}  // namespace screens
