/*
 * Switches scenes in a routine that waits frame by frame for the load to finish.
 */
#include "game/core/LoadingBehaviour.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"

void LoadingBehaviour::Awake() {
    Singleton::Awake();
    engine::DontDestroyOnLoad(sceneObject());
}

void LoadingBehaviour::LoadingScene(const std::string& sceneLoad, Action onStart, Action onFinish) {
    StartRoutine(LoadingTime(sceneLoad, std::move(onStart), std::move(onFinish)));
}

// The parameters are taken by value so that the routine's frame owns them; a reference to the
// caller's name could dangle after the first wait.
engine::Routine LoadingBehaviour::LoadingTime(std::string sceneLoad, Action onStart, Action onFinish) {
    if (onStart) onStart();
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneLoad);
    if (!operation) co_return;  // the scene manager logged the unknown name
    while (!operation->isDone) co_await engine::NextFrame{};
    if (onFinish) onFinish();
}
