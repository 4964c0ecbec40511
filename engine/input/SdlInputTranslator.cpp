/*
 * Maps one SDL event to at most one engine event and keeps no state between calls. Mouse positions
 * arrive in window coordinates and go through ToScreen, while finger positions arrive as fractions
 * and are scaled directly. Both paths flip y, because SDL measures it from the top.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

namespace engine {
namespace {

// Window coordinates to output pixels, for the window the event belongs to.
void ToScreen(Uint32 windowId, int windowX, int windowY, int screenWidth, int screenHeight, float& x, float& y) {
    // If the window can't be found, these defaults make both scales 1.
    int windowWidth = screenWidth;
    int windowHeight = screenHeight;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // A window with no width or height would otherwise cause a division by zero.
    const float scaleX = windowWidth > 0 ? static_cast<float>(screenWidth) / static_cast<float>(windowWidth) : 1;
    const float scaleY = windowHeight > 0 ? static_cast<float>(screenHeight) / static_cast<float>(windowHeight) : 1;
    x = static_cast<float>(windowX) * scaleX;
    // With an 800×600 window and a 1600×1200 output, a click at (100, 50) becomes x = 200 and y =
    // 1200 - 100 = 1100.
    y = static_cast<float>(screenHeight) - static_cast<float>(windowY) * scaleY;
}

// SDL numbers the middle button before the right one, so the values can't be had by subtraction.
// Other buttons give -1, which makes the caller drop the event.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight) {
    InputEvent out;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) return std::nullopt;
            // The repeat flag is not looked at, so SDL's auto-repeat of a held key also comes
            // through as KeyDown.
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.button = EngineButton(event.button.button);
            if (out.button < 0) return std::nullopt;
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
            ToScreen(event.button.windowID, event.button.x, event.button.y, screenWidth, screenHeight, out.x, out.y);
            return out;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = InputEvent::Kind::MouseMove;
            ToScreen(event.motion.windowID, event.motion.x, event.motion.y, screenWidth, screenHeight, out.x, out.y);
            return out;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.kind = event.type == SDL_FINGERDOWN   ? InputEvent::Kind::TouchDown
                       : event.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                    : InputEvent::Kind::TouchMove;
            out.finger = static_cast<int>(event.tfinger.fingerId);
            out.x = event.tfinger.x * static_cast<float>(screenWidth);
            // A finger a quarter of the way down a 1200 pixel output gets y = 0.75 * 1200 = 900.
            out.y = (1.0f - event.tfinger.y) * static_cast<float>(screenHeight);
            return out;
        default: return std::nullopt;
    }
}

}  // namespace engine
