#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "screens/dialogs/TimeScaleHold.h"
#include "ui/stack/UIBehaviour.h"

// The pause dialog over a run: continue, restart, home, and sound on or off. The game's clock
// stands still while it is open; closing it in any way gives back the time scale it found.
class PauseDialog final : public ui::UIBehaviour {
public:
    engine::Ref<engine::SceneObject> soundOffObj;  // shown while the effects channel is silent

    // Overlays "UI/AlphaBG" and "UI/PauseDialog".
    static void Show();

    // Binds "ContinueBtn", "RestartBtn", "HomeBtn" and "SoundBtn" under "dialogBG".
    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIClose() override;
    void OnDestroy() override;

    void Refresh();
    void OnContinueGameClick();
    void OnReStartGameClick();
    void OnBackHomeClick();
    void OnSoundClick();
    // A remove-ads choice that does nothing (the shop offers the purchase).
    void OnRemoveAdsClick() {}

    // The pause record of the current mode with {key: 1}.
    static void PauseStateEvent(std::string_view key);

private:
    TimeScaleHold hold_;
};
