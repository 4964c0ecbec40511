#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/base/Singleton.h"

// The scene switcher: every change between "Menu", "Game" and "Temp" goes through it, with an
// action before the load and one after it. It lives on a kept object, so a switch runs on while
// the old scene is unloaded.
class LoadingBehaviour final : public foundation::Singleton<LoadingBehaviour> {
public:
    using Action = std::function<void()>;

    void Awake() override;

    // Runs onStart and starts loading `sceneLoad` (single mode) inside this call; onFinish runs on
    // the frame after the scene has loaded. Either action may be empty. Each switch keeps its own
    // actions: a second switch started while the first is loading runs its after-action once its
    // own scene has loaded, after the first one's. An unknown scene runs only the before-action.
    void LoadingScene(const std::string& sceneLoad, Action onStart, Action onFinish);

private:
    engine::Routine LoadingTime(std::string sceneLoad, Action onStart, Action onFinish);
};
