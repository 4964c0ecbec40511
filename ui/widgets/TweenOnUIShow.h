#pragma once

#include "ui/stack/UIBehaviour.h"

namespace ui {

// Plays the UI tweeners of its object from their beginning, in component order, whenever its
// screen is shown.
class TweenOnUIShow : public UIBehaviour {
public:
    void OnUIShow(const ShowArgs& args) override;
};

}  // namespace ui
