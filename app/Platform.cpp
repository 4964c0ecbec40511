#include "app/Platform.h"

#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"

namespace app {

Platform::Platform(std::unique_ptr<engine::Display> display, bool headless)
    : display_(std::move(display)),
      audio_(headless ? engine::AudioSystem::Mode::Null : engine::AudioSystem::Mode::Device),
      render_(*display_) {}

std::unique_ptr<Platform> Platform::Create(const Options& options, std::string& error) {
    auto display = engine::Display::Create(
        {.mode = options.headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window,
         .title = "Brickfield",
         .width = 540,
         .height = 960,
         .displayHeightShare = 0.9f});  // a window: 9:16, most of the display's height
    if (!display) {
        error = options.headless ? "cannot make the offscreen surface" : "cannot open the window";
        return nullptr;
    }
    // A window paces itself; headless runs go as fast as they can.
    if (!options.headless) engine::Screen::SetTargetFrameRate(60);
    std::unique_ptr<Platform> platform(new Platform(std::move(display), options.headless));
    if (!options.inputScript.empty()) {
        std::optional<engine::InputScript> script = engine::InputScript::Load(options.inputScript.string(), error);
        if (!script) return nullptr;
        platform->input_.PlayScript(std::move(*script));
    }
    return platform;
}

void Platform::Attach(engine::Engine& engine) {
    engine.AddSystem(input_);
    engine.AddSystem(audio_);
    engine.AddSystem(render_);
    engine.AddSystem(prefs_);
}

}  // namespace app
