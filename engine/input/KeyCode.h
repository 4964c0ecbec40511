#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Key codes of the engine. Printable keys use their lowercase ASCII value; the others follow the
// engine's own numbering (arrows 273–276, modifiers 303–308, joystick buttons from 330).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    LineFeed = 10,
    Return = 13,
    Pause = 19,
    Escape = 27,  // also the back key of phones and remotes
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11,
};

// The key's name as written in input scripts ("Escape", "A", "UpArrow"); empty when unnamed.
[[nodiscard]] std::string_view KeyCodeName(KeyCode key);
// A key by its name or by its number in decimal; none for anything else.
[[nodiscard]] std::optional<KeyCode> ParseKeyCode(std::string_view text);
// The engine key of an SDL key code (SDL_Keycode); KeyCode::None when there is none.
[[nodiscard]] KeyCode KeyCodeFromSdl(int sdlKey);

}  // namespace engine
