#pragma once

#include "client/EventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ClientEvent;

namespace engine {
class Text;
}

namespace Game {

// A label of the player's diamonds: the stored total when it wakes, then every change.
class DiamondCount final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;

    void Awake() override;
    void OnDestroy() override;
    void OnDiamondChanged(const ClientEvent& evt, const EventArgs& args);

private:
    void Show(int diamonds);
};

}  // namespace Game
