#pragma once

#include "engine/ui/EventInterfaces.h"
#include "ui/stack/UIBehaviour.h"

// The third beginner guide: it shows where to drag; its tap marks the first play as passed for
// good and ends the launcher's aiming display.
class BeginnerGuid3Dialog final : public ui::UIBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kPath = "UI/BeginnerGuid3Dialog";

    BeginnerGuid3Dialog() = default;
    BeginnerGuid3Dialog(const BeginnerGuid3Dialog& other) = default;

    static void Show();
    void OnPointerClick(engine::PointerEventData& event) override;
};
