#include "app/Scenes.h"

#include "engine/core/SceneManager.h"

namespace app {

void RegisterScenes() {
    // The start scene; the menu layer fills it once it exists.
    engine::SceneManager::Register("Menu", [] {});
}

}  // namespace app
