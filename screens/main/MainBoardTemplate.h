#pragma once

namespace screens {

// Registers "UI/MainBoard": the level grid between the title and the mode buttons.
void RegisterMainBoardTemplate();

}  // namespace screens
