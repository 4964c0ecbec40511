/*
 * Keeps what is held down and what changed within one frame, for keys, mouse buttons and touches.
 * BeginFrame must run before the events of a frame, because it wipes the changes that Apply then
 * records. Touch events update the touch list and, for one chosen finger, also go through the same
 * pointer and button helpers as the mouse. Held keys and buttons last across frames until their up
 * event arrives.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr float kMouseAxisSensitivity = 0.1f;  // axis units per pixel of pointer movement

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

void InputState::BeginFrame() {
    pressed_.clear();
    released_.clear();
    std::fill(std::begin(mousePressed_), std::end(mousePressed_), false);
    std::fill(std::begin(mouseReleased_), std::end(mouseReleased_), false);
    pointerDelta_ = {0, 0};
    // Ended touches stay listed for the rest of their frame and go here. This must precede the
    // loop below, which would turn them into Stationary touches that never leave.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

void InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
            if (event.key == KeyCode::None) return;
            if (held_.insert(event.key).second) pressed_.insert(event.key);  // key repeat is not a press
            break;
        case Kind::KeyUp:
            // An up without a matching down reports no release.
            if (held_.erase(event.key) > 0) released_.insert(event.key);
            break;
        case Kind::MouseDown: PressMouse(event.button, event.x, event.y); break;
        case Kind::MouseUp: ReleaseMouse(event.button, event.x, event.y); break;
        case Kind::MouseMove: PointerTo(event.x, event.y); break;
        case Kind::TouchDown: {
            if (FindTouch(event.finger)) return;
            touches_.push_back(Touch{event.finger, {event.x, event.y}, {0, 0}, TouchPhase::Began});
            // One finger at a time drives button 0. If the mouse already holds that button, the
            // finger stays a plain touch.
            if (pointerFinger_ < 0 && !mouseHeld_[0]) {
                pointerFinger_ = event.finger;
                PressMouse(0, event.x, event.y);
            }
            break;
        }
        case Kind::TouchMove: {
            Touch* touch = FindTouch(event.finger);
            if (!touch || touch->phase == TouchPhase::Ended) return;
            // Added up before the position is overwritten, so several moves in a frame sum: x from
            // 10 to 14 to 20 gives a delta of 10.
            touch->deltaPosition += Vector2{event.x, event.y} - touch->position;
            touch->position = {event.x, event.y};
            // A touch that starts and moves in the same frame still reads as Began, so its start
            // is not missed.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            if (event.finger == pointerFinger_) PointerTo(event.x, event.y);
            break;
        }
        case Kind::TouchUp: {
            Touch* touch = FindTouch(event.finger);
            if (!touch || touch->phase == TouchPhase::Ended) return;
            touch->deltaPosition += Vector2{event.x, event.y} - touch->position;
            touch->position = {event.x, event.y};
            touch->phase = TouchPhase::Ended;
            if (event.finger == pointerFinger_) {
                // Other fingers still down do not take over the pointer; the next new finger can.
                pointerFinger_ = -1;
                ReleaseMouse(0, event.x, event.y);
            }
            break;
        }
    }
}

bool InputState::GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
bool InputState::GetMouseButtonDown(int button) const { return ValidButton(button) && mousePressed_[button]; }
bool InputState::GetMouseButtonUp(int button) const { return ValidButton(button) && mouseReleased_[button]; }

float InputState::GetAxis(std::string_view name) const {
    auto direction = [this](KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
        const bool minus = GetKey(negative) || GetKey(negativeAlt);
        const bool plus = GetKey(positive) || GetKey(positiveAlt);
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return static_cast<float>(plus) - static_cast<float>(minus);
    };
    if (name == "Horizontal") return direction(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return direction(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // A move of 25 pixels to the right in this frame reads as about 2.5.
    if (name == "Mouse X") return pointerDelta_.x * kMouseAxisSensitivity;
    if (name == "Mouse Y") return pointerDelta_.y * kMouseAxisSensitivity;
    Debug::LogError("Input: no axis named \"" + std::string(name) + "\"");
    return 0;
}

void InputState::PointerTo(float x, float y) {
    // The difference needs the old position, so it is taken before pointer_ changes.
    pointerDelta_ += Vector2{x, y} - pointer_;
    pointer_ = {x, y};
}

void InputState::PressMouse(int button, float x, float y) {
    if (!ValidButton(button)) return;
    PointerTo(x, y);
    // A second down while the button is held is not a new press. A press and release within one
    // frame leave both flags set, so a quick click is still seen.
    if (!mouseHeld_[button]) mousePressed_[button] = true;
    mouseHeld_[button] = true;
}

void InputState::ReleaseMouse(int button, float x, float y) {
    // An unknown button is dropped whole, without moving the pointer.
    if (!ValidButton(button)) return;
    PointerTo(x, y);
    if (mouseHeld_[button]) mouseReleased_[button] = true;
    mouseHeld_[button] = false;
}

// The result points into touches_, so it must not be kept once touches are added or removed.
Touch* InputState::FindTouch(int finger) {
    const auto found = std::find_if(touches_.begin(), touches_.end(), [finger](const Touch& t) { return t.fingerId == finger; });
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine
