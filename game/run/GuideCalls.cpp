/*
 * Logs each guide request, whether or not a callback is set to open the guide.
 */
#include "game/run/GuideCalls.h"

#include "engine/core/Debug.h"

namespace Game {

void GuideCalls::ShowBeginnerGuide2() {
    engine::Debug::Log("beginner guide 2");
    if (BeginnerGuide2Dialog) BeginnerGuide2Dialog();
}

void GuideCalls::Reset() { BeginnerGuide2Dialog = nullptr; }

}  // namespace Game
