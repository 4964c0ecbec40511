#pragma once

#include "ui/stack/UIBehaviour.h"

// The first beginner guide: it lies over the main menu's level grid and points at level 1, whose
// tap closes it (the guide itself lets every tap through).
class BeginnerGuid1Dialog final : public ui::UIBehaviour {
public:
    static constexpr const char* kPath = "UI/BeginnerGuid1Dialog";

    BeginnerGuid1Dialog() = default;
    BeginnerGuid1Dialog(const BeginnerGuid1Dialog& other) = default;

    // Overlays the guide alone (no backdrop) on the menu layer.
    static void Show();
};
