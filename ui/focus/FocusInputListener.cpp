/*
 * Polls keys and axes once per frame and turns them into callbacks. Directions pass through a
 * latch, so a held stick fires once, while the other keys fire on their down or up frame. Releases
 * of the confirm keys are also rate limited by unscaled time.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace ui::focus {
namespace {

using engine::Input;
using engine::KeyCode;

constexpr double kAxisThreshold = 0.1;
constexpr auto kOkKeys = {KeyCode::Return, KeyCode::LineFeed, KeyCode::JoystickButton0, KeyCode::JoystickButton2,
                          KeyCode::JoystickButton11};
constexpr auto kBackKeys = {KeyCode::Escape, KeyCode::Pause, KeyCode::JoystickButton1, KeyCode::JoystickButton10};

bool AnyDown(std::initializer_list<KeyCode> keys) {
    return std::ranges::any_of(keys, [](KeyCode key) { return Input::GetKeyDown(key); });
}

// The keys act as one button without counting: releasing one reports a release even if another is
// still held.
bool AnyUp(std::initializer_list<KeyCode> keys) {
    return std::ranges::any_of(keys, [](KeyCode key) { return Input::GetKeyUp(key); });
}

// Widening to double makes 0.1f slightly larger than 0.1, so an axis at exactly 0.1f counts as
// pressed.
double Axis(const char* name) { return static_cast<double>(Input::GetAxis(name)); }

}  // namespace

bool FocusInputListener::IsRightArrow() {
    // The key counts only in the frame of its release, the axis for as long as it is pushed.
    return Input::GetKeyUp(KeyCode::RightArrow) || Axis("Horizontal") >= kAxisThreshold;
}

bool FocusInputListener::IsUpArrow() {
    return Input::GetKeyUp(KeyCode::UpArrow) || Axis("Vertical") >= kAxisThreshold;
}

bool FocusInputListener::IsLeftArrow() {
    return Input::GetKeyUp(KeyCode::LeftArrow) || Axis("Horizontal") <= -kAxisThreshold;
}

bool FocusInputListener::IsDownArrow() {
    return Input::GetKeyUp(KeyCode::DownArrow) || Axis("Vertical") <= -kAxisThreshold;
}

bool FocusInputListener::IsPointerDown() { return AnyDown(kOkKeys); }
bool FocusInputListener::IsPointerUp() { return AnyUp(kOkKeys); }
bool FocusInputListener::IsBackDown() { return AnyDown(kBackKeys); }
bool FocusInputListener::IsBackUp() { return AnyUp(kBackKeys); }

bool FocusInputListener::IsMenuUp() {
    return Input::GetKeyUp(KeyCode::Menu) || Input::GetKeyUp(KeyCode::RightControl);
}

bool FocusInputListener::IsHomeUp() { return Input::GetKeyUp(KeyCode::Home); }

void FocusInputListener::Latch(bool pressed, bool& latch, const engine::ListenerList<>& callback) {
    if (!pressed) {
        latch = false;
    } else if (!latch) {
        // Set before the callback, so a nested call for the same press does not fire again.
        latch = true;
        callback.Invoke();
    }
}

void FocusInputListener::Update() {
    // The timer stops at the delay, which means ready, and does not grow further.
    delayTime = std::min(delayTime + engine::Time::unscaledDeltaTime(), PointerDownDelay());
    // Each direction has its own latch, so a diagonal push can fire two callbacks in one frame.
    Latch(IsRightArrow(), IsRight, OnRight);
    Latch(IsUpArrow(), IsUp, OnUp);
    Latch(IsLeftArrow(), IsLeft, OnLeft);
    Latch(IsDownArrow(), IsDown, OnDown);
    if (IsPointerDown()) OnPointerDown.Invoke();
    // A release that comes too early is dropped, not postponed, and leaves the timer running. With
    // a delay of 0.5 s and a ready timer, releases at 0, 0.3 and 0.6 s fire the first and the
    // third.
    if (IsPointerUp() && delayTime >= PointerDownDelay()) {
        delayTime = 0;
        OnPointerUp.Invoke();
    }
    if (IsBackDown()) OnBackDown.Invoke();
    if (IsBackUp()) OnBackUp.Invoke();
    if (IsMenuUp()) OnMenu.Invoke();
    if (IsHomeUp()) OnHome.Invoke();
}

}  // namespace ui::focus
