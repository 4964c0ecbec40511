#pragma once

namespace screens {

// Registers "UI/ClassicOverDialog", "UI/GravityOverDialog", "UI/HundredOverDialog" and
// "UI/LevelOverDialog".
void RegisterResultTemplates();

}  // namespace screens
