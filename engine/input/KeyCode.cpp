/*
 * Converts between key codes, their script names and SDL key codes. Runs of consecutive codes
 * (letters, digits, function keys, joystick buttons) are named by their offset from the first code
 * of the run, and isolated codes through a table. ParseKeyCode finds names by asking KeyCodeName
 * about one code after another, so a name added there can be parsed without further work.
 * KeyCodeFromSdl is separate and needs its own entry for a new key.
 */
#include "engine/input/KeyCode.h"

#include <SDL.h>

#include <array>
#include <string>
#include <utility>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Keys outside the consecutive runs. None is not listed, so its name comes out empty.
constexpr std::array kNamedKeys{
    NamedKey{KeyCode::Backspace, "Backspace"},     NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::LineFeed, "LineFeed"},       NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Pause, "Pause"},             NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Space, "Space"},             NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"}, NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},     NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},     NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Home, "Home"},               NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::PageUp, "PageUp"},           NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::RightShift, "RightShift"},   NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightControl, "RightControl"}, NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},       NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::Menu, "Menu"},
};

// Indexed by the offset from KeyCode::A. The codes are lowercase ASCII, yet the names are
// capitals.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// This array and the two below are indexed by offset, so their entries must stay in the order of
// the enum.
constexpr std::string_view kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                        "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr std::string_view kJoystickButtons[] = {
    "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3",  "JoystickButton4",  "JoystickButton5",
    "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9", "JoystickButton10", "JoystickButton11"};

int Code(KeyCode key) { return static_cast<int>(key); }

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int code = Code(key);
    if (code >= Code(KeyCode::A) && code <= Code(KeyCode::Z)) {
        // For example, KeyCode::D is 100, its offset from A (97) is 3, and the view covers just
        // "D".
        return kLetters.substr(static_cast<std::size_t>(code - Code(KeyCode::A)), 1);
    }
    if (code >= Code(KeyCode::Alpha0) && code <= Code(KeyCode::Alpha9)) return kDigits[code - Code(KeyCode::Alpha0)];
    if (code >= Code(KeyCode::F1) && code <= Code(KeyCode::F12)) return kFunctionKeys[code - Code(KeyCode::F1)];
    if (code >= Code(KeyCode::JoystickButton0) && code <= Code(KeyCode::JoystickButton11)) {
        return kJoystickButtons[code - Code(KeyCode::JoystickButton0)];
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) return named.name;
    }
    return {};
}

std::optional<KeyCode> ParseKeyCode(std::string_view text) {
    // Numbers are tried first, so "8" means code 8, Backspace; the digit key is written "Alpha8".
    if (int number = 0; number_text::ParseNumber(text, number)) {
        if (number <= 0) return std::nullopt;
        // The number is not checked against the enumerators, so the result may be a code that has
        // no name.
        return static_cast<KeyCode>(number);
    }
    // Letters match in upper case only: "C" gives 97 + 2 = 99, while "a" falls through and finds
    // nothing.
    if (text.size() == 1 && kLetters.find(text[0]) != std::string_view::npos) {
        return static_cast<KeyCode>(Code(KeyCode::A) + static_cast<int>(kLetters.find(text[0])));
    }
    // Starts at 1 to skip None and ends at 341, the highest code in the enum. A key numbered above
    // JoystickButton11 would need a higher bound to be found by name.
    for (int code = 1; code <= Code(KeyCode::JoystickButton11); ++code) {
        const std::string_view name = KeyCodeName(static_cast<KeyCode>(code));
        // Gaps in the numbering have empty names; without the first test, empty text could match
        // such a gap.
        if (!name.empty() && name == text) return static_cast<KeyCode>(code);
    }
    return std::nullopt;
}

KeyCode KeyCodeFromSdl(int sdlKey) {
    // SDL also uses lowercase ASCII for letters and digits, so these values carry over unchanged.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(sdlKey);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<KeyCode>(sdlKey);
    // F1 to F12 are consecutive on both sides, so only the offset matters: F3 becomes 282 + 2 =
    // 284.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<KeyCode>(Code(KeyCode::F1) + (sdlKey - SDLK_F1));
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME:
        case SDLK_AC_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        // TranslateSdlEvent drops key events that end up here.
        default: return KeyCode::None;
    }
}

}  // namespace engine
