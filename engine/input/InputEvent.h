/*
 * Carries one key, mouse or touch happening as a plain value, so events can be stored in scripts,
 * compared and applied to the input state. The kind decides which fields count; the factories fill
 * those and leave the others at their defaults.
 */
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// One input happening, from SDL or injected. Positions are screen pixels, bottom-left origin.
struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };

    // The factories initialise by position, so the order of these fields must match their argument
    // lists.
    Kind kind = Kind::MouseMove;
    float x = 0;
    float y = 0;
    int button = 0;   // mouse: 0 left, 1 right, 2 middle
    int finger = 0;   // touch: the finger's id
    KeyCode key = KeyCode::None;

    [[nodiscard]] static InputEvent MouseDown(float x, float y, int button = 0) { return {Kind::MouseDown, x, y, button}; }
    [[nodiscard]] static InputEvent MouseUp(float x, float y, int button = 0) { return {Kind::MouseUp, x, y, button}; }
    [[nodiscard]] static InputEvent MouseMove(float x, float y) { return {Kind::MouseMove, x, y}; }
    // The 0 fills button, so that the finger's id lands in finger.
    [[nodiscard]] static InputEvent TouchDown(int finger, float x, float y) { return {Kind::TouchDown, x, y, 0, finger}; }
    [[nodiscard]] static InputEvent TouchMove(int finger, float x, float y) { return {Kind::TouchMove, x, y, 0, finger}; }
    [[nodiscard]] static InputEvent TouchUp(int finger, float x, float y) { return {Kind::TouchUp, x, y, 0, finger}; }
    [[nodiscard]] static InputEvent KeyDown(KeyCode key) { return {Kind::KeyDown, 0, 0, 0, 0, key}; }
    [[nodiscard]] static InputEvent KeyUp(KeyCode key) { return {Kind::KeyUp, 0, 0, 0, 0, key}; }

    // Compares every field, with exact float positions.
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
