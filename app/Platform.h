#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace app {

// The window (or offscreen surface) of the program, and the making of its engine systems: input,
// audio, rendering and the prefs flush, which the engine owns. Made before the engine (so a
// display that cannot be had stops the program before anything starts) and kept until after it
// is gone, since the render system draws to its display.
class Platform {
public:
    // None, with `error` set to a one-line reason, when the display or the input script fails.
    [[nodiscard]] static std::unique_ptr<Platform> Create(const Options& options, std::string& error);

    // Makes the engine's systems in frame order: input first, prefs last.
    void Attach(engine::Engine& engine);
    // Headless, frames are drawn only when asked for (or for a screenshot): asks for the next one.
    void RequestFrame() {
        if (render_) render_->RequestFrame();
    }
    // Writes the last frame drawn as PNG.
    [[nodiscard]] bool SaveScreenshot(const std::string& path) { return render_ && render_->SaveScreenshot(path); }

private:
    Platform(std::unique_ptr<engine::Display> display, bool headless);

    std::unique_ptr<engine::Display> display_;
    bool headless_;
    std::optional<engine::InputScript> script_;
    engine::RenderSystem* render_ = nullptr;  // owned by the engine attached to
};

}  // namespace app
