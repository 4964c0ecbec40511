#pragma once

namespace screens {

// Registers the bar templates "UI/TopPanel" (over the main menu and the shop) and
// "UI/TopPanelNoFit" (over the result dialogs), and "DiamondPrefab", a flying diamond.
void RegisterTopPanelTemplates();

}  // namespace screens
