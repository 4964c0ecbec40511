#pragma once

#include <functional>
#include <string_view>

#include "screens/dialogs/BackKeyDialog.h"

// The revival offer after a lost run: pay diamonds, watch a video, or give up. Reviving runs the
// opener's revival while the dialog is open and closes it afterwards; giving up closes it first and
// then runs the opener's give-up, which opens the result dialog. The offer is resolved once: a
// video that finishes after the player paid or gave up revives nothing. The back key gives up.
class RevivalDialog final : public BackKeyDialog {
public:
    using Action = std::function<void()>;

    Action revivalAction;  // may be empty
    Action overAction;     // may be empty

    // Overlays "UI/AlphaBG" and "UI/RevivalDialog" with the two actions.
    static void Show(Action revival, Action over);

    // Binds "CostBtn", "VideoBtn" and "CloseBtn" under "dialogBG".
    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;

    void CostDiamondClick();
    void OnVideoClick();
    void OnCloseClick();

    // The revival record of the current mode with {key: 1}; none in Hundred.
    static void RevivalStateEvent(std::string_view key);

private:
    void OnBackKey() override { OnCloseClick(); }
    // The revival and the closing, once per showing.
    void Revive(std::string_view record);

    bool resolved_ = false;
    int showing_ = 0;  // counts the showings, so a late video knows it belongs to an earlier one
};
