#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What the keys, the mouse and the touches did: held state plus what changed in the current
// frame. BeginFrame starts a frame; events of the frame are then applied in order.
// The mouse and the first touch are one pointer: while no mouse button is held, the first finger
// down presses mouse button 0 and moves the mouse position, and lifting it releases the button.
class InputState {
public:
    // Forgets this frame's downs, ups, ended touches and pointer movement.
    void BeginFrame();
    void Apply(const InputEvent& event);

    [[nodiscard]] bool GetKey(KeyCode key) const { return held_.contains(key); }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const { return pressed_.contains(key); }
    [[nodiscard]] bool GetKeyUp(KeyCode key) const { return released_.contains(key); }
    [[nodiscard]] bool anyKey() const { return !held_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2]; }
    // Buttons 0 (left, or the first touch), 1 (right), 2 (middle).
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    [[nodiscard]] Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
    // Pointer movement in this frame, pixels.
    [[nodiscard]] Vector2 mouseDelta() const { return pointerDelta_; }
    // Touches of this frame: held ones, and those that ended during it.
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    // "Horizontal" and "Vertical" (arrows or WASD: −1, 0 or 1), "Mouse X" and "Mouse Y" (pointer
    // movement this frame × 0.1). Another name logs an error and reads 0.
    [[nodiscard]] float GetAxis(std::string_view name) const;

private:
    void PointerTo(float x, float y);
    void PressMouse(int button, float x, float y);
    void ReleaseMouse(int button, float x, float y);
    Touch* FindTouch(int finger);

    std::set<KeyCode> held_;
    std::set<KeyCode> pressed_;
    std::set<KeyCode> released_;
    bool mouseHeld_[3] = {false, false, false};
    bool mousePressed_[3] = {false, false, false};
    bool mouseReleased_[3] = {false, false, false};
    Vector2 pointer_;
    Vector2 pointerDelta_;
    std::vector<Touch> touches_;
    int pointerFinger_ = -1;  // the finger that acts as mouse button 0, or none
};

}  // namespace engine
