#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

enum class DisplayMode {
    Window,    // a resizable SDL2 window with its renderer
    Headless,  // no display: SDL's software renderer on an offscreen surface (same pixels)
    Null,      // no drawing at all
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    std::string title = "Brickfield";
    int width = 540;   // pixels of the window, or of the offscreen surface
    int height = 960;
    // Window: above 0, the window is this share of the display's usable height, its width in the
    // proportion of width to height above (and no wider than the display).
    float displayHeightShare = 0;
};

// The output of the program: creates the window (or the offscreen surface) and the backend that
// draws on it, and keeps Screen's size and density current. One per process.
class Display {
public:
    // nullptr when the window or surface cannot be made, with the reason in `error` (logged
    // when no error is asked for). A window whose display cannot be opened is reported so, never
    // silently replaced by SDL's drawing-nowhere drivers (unless SDL_VIDEODRIVER asks for them).
    [[nodiscard]] static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string* error = nullptr);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    [[nodiscard]] DisplayMode mode() const { return mode_; }
    // The window size for `options` on the display the window opens on (video initialised).
    [[nodiscard]] static std::pair<int, int> WindowSize(const DisplayOptions& options);
    // Reads the current output size into Screen (after the user resized the window).
    void RefreshScreen();
    // Sleeps what is left of the frame when Screen::targetFrameRate() is set (window mode only).
    void WaitForNextFrame();

private:
    Display() = default;

    DisplayMode mode_ = DisplayMode::Null;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderBackend> backend_;
    bool ownsVideo_ = false;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace engine
