#pragma once

#include "engine/ui/EventInterfaces.h"
#include "ui/stack/UIBehaviour.h"

// The second beginner guide, opened by the launcher when the first turn begins: it explains aiming;
// a tap anywhere turns on the launcher's guide hand and moves on to the third guide.
class BeginnerGuid2Dialog final : public ui::UIBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kPath = "UI/BeginnerGuid2Dialog";

    BeginnerGuid2Dialog() = default;
    BeginnerGuid2Dialog(const BeginnerGuid2Dialog& other) = default;

    static void Show();
    void OnPointerClick(engine::PointerEventData& event) override;
};
