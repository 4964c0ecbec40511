#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Plugs the stored preferences into the frame loop: flushes them at the end of every frame, when
// the application is paused and when it quits, so no change outlives its frame unwritten.
//
//   PrefsSystem prefsSystem;            // must outlive its registration
//   engine.AddSystem(prefsSystem);
//   Prefs::Open(engine.dataPath() / "prefs.txt");
class PrefsSystem : public EngineSystem {
public:
    void OnEndOfFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace engine
