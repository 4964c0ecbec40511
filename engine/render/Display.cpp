/*
 * Opens the output for the chosen mode, reports its size and density to Screen and paces the
 * frames. Create fills a Display step by step; when a step fails, returning destroys the partly
 * built object, so the destructor has to cope with any of its parts being absent. Window sizing
 * needs SDL's video running, and refreshing the screen needs the backend in place.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <thread>

#include "engine/core/Debug.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {
namespace {

// When no real display answered, SDL falls back to drawing nowhere ("offscreen", "dummy"). Unless
// the user asked for that driver, it is a display that cannot be opened: the description of the
// display asked for, else empty.
std::string SilentFallback() {
    // SDL returns null when no driver is initialised, and a std::string must not be built from
    // null.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string current = driver ? driver : "";
    if (current != "offscreen" && current != "dummy") return {};
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && current == asked) return {};
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // With neither variable set, the result is still a pair of quotes and a name, so the caller,
    // which tests for an empty string, sees the fallback.
    if (x11 && *x11) return "\"" + std::string(x11) + "\" (DISPLAY)";
    return "\"" + std::string(wayland ? wayland : "") + "\" (WAYLAND_DISPLAY)";
}

}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error)
            *error = reason;
        else
            Debug::LogError("Display: " + reason);
        return nullptr;
    };
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Display> display(new Display());
    display->mode_ = options.mode;
    switch (options.mode) {
        case DisplayMode::Null:
            display->backend_ = std::make_unique<NullRenderBackend>(options.width, options.height);
            break;
        case DisplayMode::Headless:
            display->backend_ = SdlRenderBackend::CreateOffscreen(options.width, options.height);
            if (!display->backend_) return fail("cannot make the offscreen surface");
            break;
        case DisplayMode::Window: {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                return fail(std::string("no video (use the headless mode without a display): ") + SDL_GetError());
            }
            // Set right after the start succeeded, so each later failure is balanced by the
            // destructor's SDL_QuitSubSystem.
            display->ownsVideo_ = true;
            // Starting video can succeed on a driver that shows nothing, so success above is not
            // enough.
            if (const std::string fallback = SilentFallback(); !fallback.empty())
                return fail("cannot open the display " + fallback);
            const auto [width, height] = WindowSize(options);
            display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                width, height,
                                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!display->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
            display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
            // Falls back to software drawing when no accelerated renderer can be made.
            if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
            if (!display->renderer_) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
            display->backend_ = std::make_unique<SdlRenderBackend>(display->renderer_);
            Screen::AttachWindow(display->window_);
            break;
        }
    }
    display->RefreshScreen();
    return display;
}

// With 540 x 960, a share of 0.9 and a usable area of 400 x 1000, the height is first 900 and the
// width 506. That is wider than 400, so the width becomes 400 and the height 711, keeping the
// proportion.
std::pair<int, int> Display::WindowSize(const DisplayOptions& options) {
    SDL_Rect usable{};
    // The display is queried only when a share is set and both sizes are positive, which also
    // rules out a division by zero below. Otherwise the size asked for is returned as it is.
    if (options.displayHeightShare <= 0 || options.width <= 0 || options.height <= 0 ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {options.width, options.height};
    const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    int height = static_cast<int>(static_cast<float>(usable.h) * options.displayHeightShare);
    int width = static_cast<int>(static_cast<float>(height) * aspect + 0.5f);
    if (width > usable.w) {
        width = usable.w;
        height = static_cast<int>(static_cast<float>(width) / aspect + 0.5f);
    }
    return {width, height};
}

// The order matters: Screen lets go of the window first, the backend goes before the renderer it
// was given, the renderer before its window, and video last.
Display::~Display() {
    Screen::AttachWindow(nullptr);
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::RefreshScreen() {
    float dpi = 96;
    if (window_) {
        const int index = SDL_GetWindowDisplayIndex(window_);
        float diagonal = 0;
        // Without a window, or when SDL cannot tell the density, the 96 above stays.
        if (index >= 0 && SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) == 0) dpi = diagonal;
    }
    Screen::SetOutput(backend_->outputWidth(), backend_->outputHeight(), dpi);
}

void Display::WaitForNextFrame() {
    const int rate = Screen::targetFrameRate();
    const auto now = std::chrono::steady_clock::now();
    if (mode_ == DisplayMode::Window && rate > 0) {
        // Whole nanoseconds: a rate of 60 gives 16,666,666.
        const auto period = std::chrono::nanoseconds(1'000'000'000 / rate);
        const auto due = lastFrame_ + period;
        if (now < due) {
            std::this_thread::sleep_until(due);
            // Counts from the time due, not the time of waking, so oversleeping by 1 ms shortens
            // the next wait instead of adding up.
            lastFrame_ = due;
            return;
        }
    }
    // A frame that is already late restarts the count from now, so later frames are not rushed to
    // catch up.
    lastFrame_ = now;
}

}  // namespace engine
