#pragma once

// Registers the three guide templates and hands the game core the second guide's show call.
void RegisterGuides();
