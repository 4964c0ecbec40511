#pragma once

#include "engine/core/Behaviour.h"

namespace ui {

// A panel laid over the game area of the scene's ScreenFit; a side whose ExtendTo… flag is off
// stops at the safe area's edge instead. Laid out when enabled and whenever its size changes.
// The panel's anchors are expected to meet in one point.
class FullScreen : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Lays the panel out now.
    void Fit();

    bool ExtendToTop = true;
    bool ExtendToBottom = true;
    bool ExtendToLeft = true;
    bool ExtendToRight = true;

private:
    int sizeListener_ = 0;
    bool fitting_ = false;
};

}  // namespace ui
