#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace ui {

// Steps back on the menu layer when clicked or when the back key (Escape) goes down. However many
// back buttons are active, one press of the key takes one step.
class MenuBackBtn : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Update() override;
    void OnPointerClick(engine::PointerEventData& event) override;

    bool destroy = true;  // passed to the back step

private:
    void StepBack();

    // The key press that took its step: the layer (by instance id) and the frame.
    static inline int lastKeyLayer_ = 0;
    static inline int lastKeyFrame_ = -1;
};

}  // namespace ui
