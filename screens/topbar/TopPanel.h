#pragma once

#include <vector>

#include "client/EventListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

// The bar with the coin and diamond counters and the two video buttons that refill them. A
// diamond credit pulses the counter to its new total; one with a start point also flies a burst
// of diamond pictures from there to the counter.
class TopPanel final : public ui::UIBehaviour {
public:
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::Text> diamondCountText;  // also where the flying diamonds go
    std::vector<engine::Ref<engine::SceneObject>> diamondsObj;  // flying pictures not known to be gone

    TopPanel() = default;
    TopPanel(const TopPanel& other)
        : UIBehaviour(other), coinCountText(other.coinCountText), diamondCountText(other.diamondCountText) {}

    // Binds the video buttons.
    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;
    void OnDisable() override;

    // The counters from the progress store, the listeners registered once, the pulses stopped.
    void Refresh();
    void OnDiamondChanged(const ClientEvent& evt, const EventArgs& args);
    void OnCoinChanged(const ClientEvent& evt, const EventArgs& args);
    // A rewarded video; watched to its end it pays 100 diamonds (or 50 coins).
    void OnAddDiamondClick();
    void OnAddCoinClick();

private:
    engine::Routine PlayTween(int total);
    engine::Routine OverAddDiamond(engine::Vector3 start);
    void StopPulses();
    void RemoveListeners();
    void DestroyFlyingDiamonds();

    bool listening_ = false;
};
