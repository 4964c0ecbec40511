/*
 * Puts a diamond total into a text label, first the stored one and then the one a change event
 * carries.
 */
#include "game/view/DiamondCount.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/run/Utils.h"

namespace Game {

void DiamondCount::Awake() {
    Show(Utils::GetDiamonds());
    EventManager::EventPlayerDiamondChanged.Register(EventListener::Bind(this, &DiamondCount::OnDiamondChanged));
}

void DiamondCount::OnDestroy() {
    EventManager::EventPlayerDiamondChanged.Remove(EventListener::Bind(this, &DiamondCount::OnDiamondChanged));
}

void DiamondCount::OnDiamondChanged(const ClientEvent&, const EventArgs& args) {
    // An event without arguments leaves the label alone; a first argument that isn't an int makes
    // any_cast throw.
    if (!args.empty()) Show(std::any_cast<int>(args[0]));
}

void DiamondCount::Show(int diamonds) {
    if (label) label->SetText(std::to_string(diamonds));
}

}  // namespace Game
