#pragma once

#include "engine/ui/ListenerList.h"
#include "foundation/base/Singleton.h"

namespace ui::focus {

// Reads the remote's keys once a frame and raises one callback per happening: a direction once
// per press (on the frame its key is released or its axis first passes 0.1), OK down and up (an
// up less than 0.1 s after the last accepted one is ignored), back down and up, menu and home.
// Keys: arrows 273–276 and the "Horizontal"/"Vertical" axes; OK: Return, 10, joystick buttons
// 0, 2, 11; back: Escape, Pause, joystick buttons 1, 10; menu: Menu or right Control; Home.
class FocusInputListener final : public foundation::Singleton<FocusInputListener> {
public:
    FocusInputListener() = default;
    FocusInputListener(const FocusInputListener& other) = default;

    [[nodiscard]] static constexpr float PointerDownDelay() { return 0.1f; }  // seconds
    [[nodiscard]] static bool IsRightArrow();
    [[nodiscard]] static bool IsUpArrow();
    [[nodiscard]] static bool IsLeftArrow();
    [[nodiscard]] static bool IsDownArrow();
    [[nodiscard]] static bool IsPointerDown();
    [[nodiscard]] static bool IsPointerUp();
    [[nodiscard]] static bool IsBackDown();
    [[nodiscard]] static bool IsBackUp();
    [[nodiscard]] static bool IsMenuUp();
    [[nodiscard]] static bool IsHomeUp();

    void Update() override;

    engine::ListenerList<> OnLeft;
    engine::ListenerList<> OnRight;
    engine::ListenerList<> OnUp;
    engine::ListenerList<> OnDown;
    engine::ListenerList<> OnPointerDown;
    engine::ListenerList<> OnPointerUp;
    engine::ListenerList<> OnBackDown;
    engine::ListenerList<> OnBackUp;
    engine::ListenerList<> OnMenu;
    engine::ListenerList<> OnHome;

private:
    // Raises `callback` on the frame `pressed` first holds; `latch` remembers the press.
    static void Latch(bool pressed, bool& latch, const engine::ListenerList<>& callback);

    float delayTime = 0;  // seconds since the last accepted OK up, capped at PointerDownDelay
    bool IsRight = false;
    bool IsLeft = false;
    bool IsUp = false;
    bool IsDown = false;
};

}  // namespace ui::focus
