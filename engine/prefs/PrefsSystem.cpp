/*
 * Passes three engine callbacks on to Prefs::FlushIfDirty; the pause callback does so only when
 * paused is true.
 */
#include "engine/prefs/PrefsSystem.h"

#include "engine/prefs/Prefs.h"

namespace engine {

void PrefsSystem::OnEndOfFrame() {
    Prefs::FlushIfDirty();
}

void PrefsSystem::OnApplicationPause(bool paused) {
    if (paused) Prefs::FlushIfDirty();
}

void PrefsSystem::OnApplicationQuit() {
    Prefs::FlushIfDirty();
}

}  // namespace engine
