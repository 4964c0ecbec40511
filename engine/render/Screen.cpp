/*
 * Keeps the screen settings in one process-wide state and passes full screen and keep-awake on to
 * SDL while a window is attached. Settings made without a window are stored and applied when one
 * is attached.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

namespace engine {
namespace {

struct ScreenState {
    int width = 0;
    int height = 0;
    float dpi = 96;
    bool fullScreen = false;
    int targetFrameRate = -1;
    bool keepAwake = false;
    // Unset means the full output, worked out at each query so that it follows a resize.
    std::optional<Rect> safeArea;
    SDL_Window* window = nullptr;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

void ApplyKeepAwake() {
    // Headless runs have no window, so SDL's screen saver setting is left alone.
    if (!State().window) return;
    if (State().keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() {
    if (State().safeArea) return *State().safeArea;
    return Rect{0, 0, static_cast<float>(State().width), static_cast<float>(State().height)};
}

void Screen::SetSafeArea(std::optional<Rect> area) { State().safeArea = area; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
    if (SDL_Window* window = State().window) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

int Screen::targetFrameRate() { return State().targetFrameRate; }
// Zero and negative rates are stored as -1, so readers have one value to test for no target.
void Screen::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1; }
bool Screen::keepAwake() { return State().keepAwake; }

void Screen::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
    ApplyKeepAwake();
}

void Screen::SetOutput(int width, int height, float dpi) {
    State().width = width;
    State().height = height;
    State().dpi = dpi > 0 ? dpi : 96;
}

// Replays the stored full-screen and keep-awake choices on the new window. Passing nullptr just
// detaches, after which the setters only store.
void Screen::AttachWindow(SDL_Window* window) {
    State().window = window;
    if (window) {
        SDL_SetWindowFullscreen(window, State().fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        ApplyKeepAwake();
    }
}

}  // namespace engine
