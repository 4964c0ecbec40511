#include "app/Autoplay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "game/run/AutoPlayer.h"

namespace app {

void StartAutoplay(const Options& options) {
    engine::SceneObject* object = engine::SceneObject::Create("AutoPlayer");
    engine::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<Game::AutoPlayer>();
    player->SetSeed(options.seed.value_or(1));
    player->RunOver = [](const std::string& result) {
        std::printf("%s\n", result.c_str());
        std::fflush(stdout);
        engine::Engine::Current().Quit();
    };
}

}  // namespace app
