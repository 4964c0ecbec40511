#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace app {

// The window (or offscreen surface) and the engine systems of the program: input, audio,
// rendering and the prefs flush. Made before the engine and kept until after it is gone.
class Platform {
public:
    // None, with `error` set to a one-line reason, when the display or the input script fails.
    [[nodiscard]] static std::unique_ptr<Platform> Create(const Options& options, std::string& error);

    // Registers the systems in frame order: input first, prefs last.
    void Attach(engine::Engine& engine);
    [[nodiscard]] engine::RenderSystem& render() { return render_; }
    // Writes the last frame drawn as PNG.
    [[nodiscard]] bool SaveScreenshot(const std::string& path) { return render_.SaveScreenshot(path); }

private:
    Platform(std::unique_ptr<engine::Display> display, bool headless);

    std::unique_ptr<engine::Display> display_;
    engine::InputSystem input_;
    engine::AudioSystem audio_;
    engine::RenderSystem render_;
    engine::PrefsSystem prefs_;
};

}  // namespace app
