#include "app/Autoplay.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "game/run/AutoPlayer.h"

namespace app {

Autoplay::Autoplay(const Options& options) {
    logSink_ = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Error && firstError_.empty()) firstError_ = message;
    });
    engine::SceneObject* object = engine::SceneObject::Create("AutoPlayer");
    engine::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<Game::AutoPlayer>();
    player->SetSeed(options.seed.value_or(1));
    player->RunOver = [](const std::string& result) {
        std::printf("%s\n", result.c_str());
        std::fflush(stdout);
        engine::Engine::Current().Quit();
    };
    player->RunStopped = [this](const std::string& reason) {
        failed_ = true;
        const std::string cause = firstError_.empty() ? "" : " (" + firstError_ + ")";
        std::fprintf(stderr, "brickfield: autoplay: %s%s\n", reason.c_str(), cause.c_str());
        engine::Engine::Current().Quit();
    };
}

Autoplay::~Autoplay() { engine::Debug::RemoveSink(logSink_); }

}  // namespace app
