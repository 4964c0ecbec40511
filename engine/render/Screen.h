#pragma once

#include <optional>

#include "engine/math/Rect.h"

struct SDL_Window;

namespace engine {

// The output the game draws on: a window on the desktop, or the offscreen surface of a headless
// run. Sizes are pixels. The display keeps these values current (also after a resize).
class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Dots per inch of the display the window is on; 96 when unknown (headless).
    [[nodiscard]] static float dpi();
    // The part of the screen free of notches and rounded corners, pixels, bottom-left origin.
    // On the desktop it is the full window unless a device's area was set.
    [[nodiscard]] static Rect safeArea();
    // A device's safe area (a phone's notch, in a test); none: the full window again.
    static void SetSafeArea(std::optional<Rect> area);
    [[nodiscard]] static bool fullScreen();
    static void SetFullScreen(bool fullScreen);

    // Frames per second the loop aims for; -1 (the default) runs as fast as the display allows.
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the screen saver and display sleep are held off while the game runs.
    [[nodiscard]] static bool keepAwake();
    static void SetKeepAwake(bool keepAwake);

    // Called by the display when the output size or density is known or changes.
    static void SetOutput(int width, int height, float dpi);
    // Called by the display: the window that full-screen and keep-awake apply to (nullptr: none).
    static void AttachWindow(SDL_Window* window);
};

}  // namespace engine
