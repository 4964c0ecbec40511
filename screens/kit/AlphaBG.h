#pragma once

// Registers "UI/AlphaBG", the dimming backdrop that dialogs are overlaid with, unless a backdrop
// is registered already.
void RegisterAlphaBG();
