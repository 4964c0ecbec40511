#pragma once

#include "screens/dialogs/TimeScaleHold.h"
#include "ui/stack/UIBehaviour.h"

// The rules of the game over a run. The game's clock stands still while it is open; it closes
// with its back button (or the back key), which gives back the time scale it found.
class ExplainDialog final : public ui::UIBehaviour {
public:
    // Overlays "UI/AlphaBG" and "UI/ExplainDialog".
    static void Show();

    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIClose() override;
    void OnDestroy() override;

private:
    TimeScaleHold hold_;
};
