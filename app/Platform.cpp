/*
 * Makes the display and loads the input script in Create, then builds the engine's systems on them
 * in Attach. Attach moves the script into the input system, so it is a one-time step, and it keeps
 * a pointer to the render system, through which later frame requests and screenshots go.
 */
#include "app/Platform.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/render/Screen.h"

namespace app {

Platform::Platform(std::unique_ptr<engine::Display> display, bool headless)
    : display_(std::move(display)), headless_(headless) {}

std::unique_ptr<Platform> Platform::Create(const Options& options, std::string& error) {
    auto display = engine::Display::Create(
        {.mode = options.headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window,
         .title = "Brickfield",
         .width = 540,
         .height = 960,
         .displayHeightShare = 0.9f},  // a window: 9:16, most of the display's height
        &error);
    if (!display) return nullptr;
    // A window paces itself; headless runs go as fast as they can.
    if (!options.headless) engine::Screen::SetTargetFrameRate(60);
    // Made with new because the constructor is private and std::make_unique cannot reach it.
    std::unique_ptr<Platform> platform(new Platform(std::move(display), options.headless));
    if (!options.inputScript.empty()) {
        platform->script_ = engine::InputScript::Load(options.inputScript.string(), error);
        if (!platform->script_) return nullptr;
    }
    return platform;
}

void Platform::Attach(engine::Engine& engine) {
    auto& input = engine.Emplace<engine::InputSystem>();
    if (script_) input.PlayScript(std::move(*script_));
    // Moving the script out leaves the optional engaged with a moved-from value; the reset makes
    // it empty.
    script_.reset();
    engine.Emplace<engine::AudioSystem>(headless_ ? engine::AudioSystem::Mode::Null : engine::AudioSystem::Mode::Device);
    render_ = &engine.Emplace<engine::RenderSystem>(*display_);
    render_->SetDrawOnDemand(headless_);  // nobody sees a headless frame that is not saved
    engine.Emplace<engine::PrefsSystem>();
}

}  // namespace app
