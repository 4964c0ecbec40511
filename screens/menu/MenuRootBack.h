#pragma once

#include "engine/core/Behaviour.h"

// The back key (Escape) at the root of the menu layer, when it shows nothing but the main
// menu's page: the host is asked to quit (the host confirms). Deeper in the stack the screens'
// own back buttons step back. The stack is judged as it was when the frame began, so a press
// that closed a dialog this frame does not also quit.
class MenuRootBack final : public engine::Behaviour {
public:
    void Update() override;
    void LateUpdate() override;

private:
    bool atRoot_ = false;  // as the last frame ended
};
